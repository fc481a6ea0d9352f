#pragma once
// The command line as one text, split into words the old way: a word is a
// maximal run of bytes above 20h; every byte from 00h to 20h only separates
// words; there is no quoting and no escaping.
//
// The host's process arguments are joined with single blanks into that text,
// and nothing is cut from it: test systems pass long absolute paths, and a
// shortened name would open some other file.

#include <string_view>

// Builds the command line from the process arguments after the program's name.
void SetCommandLine(int argumentCount, const char* const* arguments);

// The n-th word (counting from 1), or the empty text when there are fewer.
std::string_view Argument(int n);
