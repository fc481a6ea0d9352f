#pragma once
// Where a run-time error was detected, as its line shows it: the unit, a
// number that each source file making checked statements declares for
// itself, and the statement's number within that unit.
//
// Both numbers are written in the source beside the statement they name, not
// derived from file paths or line positions: test systems and their logs
// have seen these lines for years, so neither a moved statement nor a renamed
// or copied file may change them.

#include <cstdint>

namespace kit {
namespace runtime {

struct ErrorPlace {
  std::uint16_t unit;
  std::uint16_t line;

  friend constexpr bool operator==(ErrorPlace a, ErrorPlace b) { return a.unit == b.unit && a.line == b.line; }
  friend constexpr bool operator!=(ErrorPlace a, ErrorPlace b) { return !(a == b); }
};

// A source file's unit. Declared once at the top of the file,
//   constexpr SourceUnit Unit{0x0012};
// so that `Unit.At(0x0014)` names one of its statements. Two such files in
// one namespace name their constants apart, as a single source file holds
// them both.
struct SourceUnit {
  std::uint16_t number;

  constexpr ErrorPlace At(std::uint16_t line) const { return {number, line}; }
};

}  // namespace runtime
}  // namespace kit
