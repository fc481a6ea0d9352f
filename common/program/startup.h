#pragma once
// The start-up that every program runs before any code of their own: no
// pending error, the keyboard interrupt led into the end sequence, a closed
// pipe made an ordinary write failure, the command line taken, and standard
// output opened as a writer.

void StartProgram(int argumentCount, const char* const* arguments);
