#pragma once
// Two 80-bit operands from the fuzzer's bytes, and the check that the
// software and the x87 unit give one result, for the harnesses of the
// arithmetic operations.
//
// Layout: byte 0 how the second operand is made, then the first operand's
// exponent field (2 bytes) and significand (8 bytes), then 10 bytes for the
// second operand. Byte 0 below 128 takes the second operand as it is;
// otherwise its exponent field is the first one's plus a small signed
// offset (bits 0-5, signed by bit 6 of the second operand's first byte), so
// that close exponents (cancellation, carries) and the range ends come up
// often.

#include <cinttypes>
#include <cstdint>
#include <string>

#include "extended.h"
#include "fuzz_bytes.h"
#include "fuzz_failure.h"

namespace {

using namespace kit::extended;

}  // namespace

struct FuzzOperands {
  Extended a;
  Extended b;
};

inline FuzzOperands OperandsFrom(FuzzBytes& bytes) {
  const std::uint8_t shape = bytes.Byte();
  const auto aField = static_cast<std::uint16_t>(bytes.Unsigned(2));
  const std::uint64_t aSignificand = bytes.Unsigned(8);
  auto bField = static_cast<std::uint16_t>(bytes.Unsigned(2));
  const std::uint64_t bSignificand = bytes.Unsigned(8);
  if (shape >= 128) {
    const int offset = (shape & 0x3F) * ((bField & 0x40) != 0 ? -1 : 1);
    const int exponent = ((aField & 0x7FFF) + offset) & 0x7FFF;
    bField = static_cast<std::uint16_t>((bField & 0x8000) | exponent);
  }
  return {ExtendedFromBits(aField, aSignificand), ExtendedFromBits(bField, bSignificand)};
}

inline std::string Shown(Extended value) {
  char text[32];
  std::snprintf(text, sizeof text, "%04X %016" PRIX64, ExponentField(value), Significand(value));
  return text;
}

inline std::string Shown(const ExtendedResult& result) {
  return Shown(result.value) + (result.overflowed ? " overflow" : "") + (result.invalid ? " invalid" : "") +
         (result.dividedByZero ? " by-zero" : "");
}

inline void RequireSame(const char* operation, const FuzzOperands& operands, const ExtendedResult& soft,
                        const ExtendedResult& unit) {
  const std::string got = Shown(soft);
  const std::string expected = Shown(unit);
  Require(got == expected, "%s %s %s: software %s, x87 %s", Shown(operands.a).c_str(), operation,
          Shown(operands.b).c_str(), got.c_str(), expected.c_str());
}
