#pragma once
// The command line as one text, split into words the old way: a word is a
// maximal run of bytes above 20h; every byte from 00h to 20h only separates
// words; there is no quoting and no escaping.
//
// Where the host gives separate process arguments, they are joined with
// single blanks into that text; where it gives the command line as one text,
// the text after the program's name is taken as it is. Nothing is cut from
// it: test systems pass long absolute paths, and a shortened name would open
// some other file.

#include "text_view.h"

namespace kit {
namespace runtime {

// Builds the command line from the process arguments after the program's name.
void SetCommandLine(int argumentCount, const char* const* arguments);

// Takes the text after the program's name in `wholeCommandLine` as the
// command line.
void SetCommandLine(TextView wholeCommandLine);

// The part of a whole command line behind the program's name, where the
// host's EndOfProgramName puts the name's end; what follows is kept byte for
// byte, its leading blank included.
TextView TextAfterProgramName(TextView wholeCommandLine);

// The n-th word (counting from 1), or the empty text when there are fewer.
TextView Argument(int n);

}  // namespace runtime
}  // namespace kit
