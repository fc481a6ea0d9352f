// ParseInteger on any text. Three oracles:
//   - the whole input as a text must read as the independent reference reads
//     it (valid or not, and the same value);
//   - every value it gives must come back from its own decimal and "$" texts;
//   - a text built from the first bytes (a 64-bit magnitude, mostly near one
//     of the range limits, with a chosen sign, base, letter case and leading
//     zeros) must give what plain arithmetic says, so that the limits are met
//     on every run instead of waiting for the fuzzer to find them.

#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_bytes.h"
#include "fuzz_failure.h"
#include "parse_integer.h"
#include "reference_integer.h"

namespace {

using namespace kit::text;

void RequireParse(std::string_view text, std::optional<std::int32_t> expected, const char* oracle) {
  const IntegerParse parse = ParseInteger(text);
  Require(parse.valid == expected.has_value(), "ParseInteger(\"%s\") is %s, %s says %s", Printable(text).c_str(),
          parse.valid ? "valid" : "invalid", oracle, expected ? "valid" : "invalid");
  if (parse.valid) {
    Require(parse.value == *expected, "ParseInteger(\"%s\") gives %" PRId32 ", %s says %" PRId32,
            Printable(text).c_str(), parse.value, oracle, *expected);
  }
}

std::string Digits(std::uint64_t value, int base) {
  char digits[64];
  const auto end = std::to_chars(digits, digits + sizeof digits, value, base).ptr;
  return std::string(digits, end);
}

// The texts that must read back as `value`: plain decimal, decimal with "+"
// or leading zeros, "$" with the 32-bit pattern, "-$" with its negation.
void RequireRoundTrip(std::int32_t value) {
  const std::string decimal = std::to_string(value);
  RequireParse(decimal, value, "its own decimal text");
  if (value >= 0) RequireParse("+" + decimal, value, "its own decimal text");
  RequireParse(value < 0 ? "-000" + decimal.substr(1) : "000" + decimal, value, "its own decimal text");
  const auto pattern = static_cast<std::uint32_t>(value);
  RequireParse("$" + Digits(pattern, 16), value, "its own $ text");
  RequireParse("-$" + Digits(0u - pattern, 16), value, "its own -$ text");
}

// Magnitudes cluster around these: the largest positive and negative
// values, the largest hexadecimal pattern, and the point from which the
// parser refuses another decimal digit.
constexpr std::uint64_t Limits[] = {0x80000000u, 0x100000000u, 268435456u, 0};

void RequireConstructed(FuzzBytes& bytes) {
  const std::uint8_t style = bytes.Byte();
  const std::uint64_t random = bytes.Unsigned(8);
  const bool hasSign = (style & 1) != 0;
  const bool negative = hasSign && (style & 2) != 0;
  const bool hexadecimal = (style & 4) != 0;
  const bool upperCase = (style & 8) != 0;
  constexpr int ZeroCounts[] = {0, 1, 3, 25};
  const int zeros = ZeroCounts[(style >> 4) & 3];
  const int limitIndex = style >> 6;

  std::uint64_t magnitude;
  if (Limits[limitIndex] == 0) {
    magnitude = random >> (random & 63);  // any width from 0 to 64 bits
  } else {
    const auto offset = static_cast<std::int8_t>(random & 0xFF);
    magnitude = Limits[limitIndex] + static_cast<std::uint64_t>(static_cast<std::int64_t>(offset));
    // Around the decimal refusal point, also the same digits times ten.
    if (Limits[limitIndex] == 268435456u && (random & 0x100) != 0) magnitude *= 10;
  }

  std::string text = hasSign ? (negative ? "-" : "+") : "";
  if (hexadecimal) text += '$';
  text.append(static_cast<std::size_t>(zeros), '0');
  std::string digits = Digits(magnitude, hexadecimal ? 16 : 10);
  if (upperCase) {
    for (char& c : digits) c = static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
  }
  text += digits;

  std::optional<std::int32_t> expected;
  if (hexadecimal) {
    if (magnitude <= 0xFFFFFFFFu) {
      const auto pattern = static_cast<std::uint32_t>(magnitude);
      expected = static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
    }
  } else if (magnitude <= 0x7FFFFFFFu + (negative ? 1u : 0u)) {
    const auto value = static_cast<std::int64_t>(magnitude);
    expected = static_cast<std::int32_t>(negative ? -value : value);
  }
  RequireParse(text, expected, "arithmetic");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  RequireParse(text, ReferenceInteger(text), "the reference");
  const IntegerParse parse = ParseInteger(text);
  if (parse.valid) RequireRoundTrip(parse.value);

  FuzzBytes bytes(data, size);
  RequireConstructed(bytes);
  return 0;
}
