#pragma once
// One hour of the test: every second of the hour but a pseudo-random choice
// of RemovalPerMille thousandths of them, as event lines "<second> 1 1".

#include <cstdint>

#include "optional.h"
#include "statement_end.h"

namespace kit {
namespace generator {

constexpr std::int32_t SecondsPerHour = 3600;

// Writes to standard output, in ascending order, the absolute seconds
// BaseSecond + s that the hour keeps, each line a checked statement: the
// failure of the first line that fails, none when all were written.
// RemovalPerMille lies within 0 to 1000 in every call the generator makes;
// a value below that removes nothing and one above it removes every second.
Optional<runtime::StatementFailure> GenerateHour(std::int32_t BaseSecond, std::int16_t RemovalPerMille);

}  // namespace generator
}  // namespace kit
