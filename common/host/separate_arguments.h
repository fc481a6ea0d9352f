#pragma once
// How a program that takes separate arguments gets them out of a command
// line that its system hands over as one text, as Windows does: by the rule
// of the C runtime that Windows compilers ship today. Blanks and TABs
// separate arguments; double quotes group, so that an argument may hold
// blanks, and "" inside quotes is one quote; backslashes are themselves,
// except a run of them before a quote, which is halved, and whose odd one
// makes the quote an ordinary character. A test system on Windows quotes its
// arguments for this rule, so a path such as "C:\Judge Files\" reaches the
// program as it was meant.
//
// The text is UTF-8: every byte the rule looks at is ASCII, and the bytes of
// any other character pass through as they are.

#include <cstddef>
#include <string>
#include <vector>

#include "text_view.h"

namespace kit {
namespace host {

// Where the program's name ends in a whole command line: at the first blank
// or TAB outside double quotes, so a quoted name may hold blanks. A quote
// only toggles the quoting, and the name holds no escapes: its backslashes
// are a path's. Every reading of such a line, separated into arguments or
// taken as one text, starts behind this place.
std::size_t EndOfProgramName(TextView wholeCommandLine);

// The arguments after the program's name.
std::vector<std::string> SeparateArguments(TextView wholeCommandLine);

}  // namespace host
}  // namespace kit
