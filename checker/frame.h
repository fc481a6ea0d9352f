#pragma once
// The checker's contract with the test system that starts it as
//   checker <input> <answer> <output> <score>
// The verdict goes only to $RESULT$.TXT in the working directory: the score
// line (the fourth argument byte for byte on acceptance, "0" on rejection) and
// the message line. Exit status 0 means a verdict was written; any other
// status is a run-time error, and then no result file exists, because the
// start-up removes an old one before any input file is opened.

#include <string>
#include <string_view>

extern std::string InputFileName;
extern std::string AnswerFileName;
extern std::string OutputFileName;

// Takes the three file names from the command line and deletes an old result
// file; a missing or undeletable one is no failure.
void StartFrame();

// Writes the result file and stops the checker with exit status 0; a failure
// while writing ends it with a run-time error instead.
[[noreturn]] void WriteVerdict(std::string_view Message, bool Accepted);
