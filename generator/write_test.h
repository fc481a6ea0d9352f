#pragma once
// The generator's work: the header line and the 99 hours of event lines,
// written to standard output, each line a checked statement.

#include <optional>

#include "statement_end.h"

// The failure of the first statement that fails; none when every line was
// written.
std::optional<StatementFailure> WriteGeneratedTest();
