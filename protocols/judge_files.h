#pragma once
// The judgement as the protocol programs run it: under the rule that an LF
// alone also ends a line, with its ruling and message, and with every file
// it opened closed again before it returns.

#include <string>
#include <string_view>

#include "describe.h"
#include "ruling.h"

struct Judged {
  Ruling ruling;
  std::string line;  // the message and its line end

  // The message alone.
  std::string_view Message() const { return std::string_view(line).substr(0, line.size() - 1); }
};

// Opens `files` (an empty output name reads standard input) and names them
// in the message as `shown`.
Judged JudgeFiles(const FileNames& files, const FileNames& shown);
