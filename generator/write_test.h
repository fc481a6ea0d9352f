#pragma once
// The generator's work: the header line and the 99 hours of event lines,
// written to standard output, each line a checked statement, and then the
// write-out of what standard output still holds, checked as well.

#include "optional.h"
#include "statement_end.h"

namespace kit {
namespace generator {

// The failure of the first statement that fails; none when the whole test
// was written.
Optional<runtime::StatementFailure> WriteGeneratedTest();

}  // namespace generator
}  // namespace kit
