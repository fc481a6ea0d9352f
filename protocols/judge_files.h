#pragma once
// The judgement as the protocol programs run it: under the rule that an LF
// alone also ends a line, with its ruling and message, and with every file
// it opened closed again before it returns.

#include <string>

#include "describe.h"
#include "ruling.h"

struct Judged {
  Ruling ruling;
  std::string message;  // one line, no line end
};

// Opens `files` (an empty output name reads standard input) and names them
// in the message as `shown`.
Judged JudgeFiles(const FileNames& files, const FileNames& shown);
