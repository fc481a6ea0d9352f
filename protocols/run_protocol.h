#pragma once
// A protocol program's work: its row of the table over one judgement. It
// answers --help and --version, reads the command line under the row's rule,
// judges, decides every text, file and status that the row leaves, then
// writes them in one pass, and gives the exit status. It never ends the
// process, and the judgement's files are closed when it returns. What it
// leaves says the status it gives: a verdict has every file that the row
// writes for it written in full, and the row's other files removed; a judge
// failure (of the jury's files, of a text that cannot be written, of memory)
// leaves each file of the row with what a judge failure writes there, or
// removed, or empty, and its message on standard error.

#include "protocol.h"
#include "span.h"
#include "text_view.h"

namespace kit {
namespace protocols {

// `arguments` are those after the program's name.
int RunProtocol(const Protocol& protocol, Span<const TextView> arguments);

// For a program that ran out of memory before its command line was read: a
// short line on standard error, which takes no memory, and the status of a
// judge failure.
int RanOutOfMemory(const Protocol& protocol);

}  // namespace protocols
}  // namespace kit
