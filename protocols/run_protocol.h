#pragma once
// A protocol program's work: its row of the table over one judgement. It
// answers --help and --version, reads the command line under the row's rule,
// judges, writes each of the row's texts where it goes, and gives the exit
// status. It never ends the process, and the judgement's files are closed
// when it returns.

#include <span>
#include <string_view>

#include "protocol.h"

// `arguments` are those after the program's name.
int RunProtocol(const Protocol& protocol, std::span<const std::string_view> arguments);

// RunProtocol on the process arguments, from which no exception escapes: an
// allocation that fails is the judge's failure, said in a short line on
// standard error.
int RunProtocolProgram(const Protocol& protocol, int argumentCount, const char* const* arguments) noexcept;
