#pragma once
// A protocol program's work: its row of the table over one judgement. It
// answers --help and --version, reads the command line under the row's rule,
// judges, writes each of the row's texts where it goes, and gives the exit
// status. It never ends the process, and the judgement's files are closed
// when it returns. A judgement that runs out of memory is a judge failure
// whose message says so, and leaves none of the row's files with an older
// run's text: each holds what a judge failure writes there, or nothing.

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
