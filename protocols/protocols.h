#pragma once
// The four protocols of today's test systems over one judgement. Each takes
// the process arguments after the program's name, judges, reports as its
// test system reads it, and gives the exit status. None ends the process;
// the judgement's files are closed when it returns.

#include <span>
#include <string_view>

// checker-testlib <input> <output> <answer> [<report-file> [-appes]]
// 0 accepted, 1 wrong answer, 2 presentation error, 3 judge failure; the
// message on standard error, and in the report file (as XML with -appes).
int RunTestlibProtocol(std::span<const std::string_view> arguments);

// checker-ejudge <input> <output> <answer>
// 0 accepted, 5 wrong answer, 4 presentation error, 6 judge failure; the
// message on standard error.
int RunEjudgeProtocol(std::span<const std::string_view> arguments);

// checker-clics <input> <answer> <feedback-dir> [ignored...] < output
// 42 accepted, 43 rejected, with the message in <feedback-dir>/judgemessage.txt;
// 1 judge failure, with the message there and on standard error. Nothing on
// standard output.
int RunClicsProtocol(std::span<const std::string_view> arguments);

// checker-cms <input> <answer> <output>
// Standard output "1.0" or "0.0", standard error "translate:success" or
// "translate:wrong", status 0; a judge failure gives status 1 and its message
// on standard error.
int RunCmsProtocol(std::span<const std::string_view> arguments);
