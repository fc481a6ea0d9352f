// ParseReal on tokens of up to 64 bytes, the reader's limit.
//
// The conversion is a fixed chain of rounded 80-bit steps, so it is not
// correctly rounded in general and a formatted value need not read back to
// the same bits. What must hold instead:
//   - the same validity and bits as the same steps taken by the x87 unit;
//   - the result depends on the text alone: the same bits under the default
//     mode of the processor's floating-point units and under any other
//     (precision, rounding, raised flags), and that mode and its flags are
//     exactly as they were after the call;
//   - a valid result is never an infinity or a NaN, carries the text's sign,
//     and is zero exactly when the digits are (or the value underflows);
//   - validity follows the syntax, read independently here, and the magnitude:
//     values below 10^4932 are valid, values of 10^4933 and above overflow;
//   - in the normal range the value is within a few units in the last place of
//     the C library's correctly rounded one;
//   - on the simple class (the mantissa digits form an integer below 2^64 and
//     the power of ten lies within -27 to 27) every step is exact but the last,
//     so the value is the correctly rounded one, the C library's to the bit.
//     A token of that class is built from the first bytes on every run.
//
// Input: byte 0 the caller's mode, bytes 1 to 12 the simple token's number
// and form; the bytes from 1 on, cut to 64, are also a token of their own.

#include <xmmintrin.h>

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "extended.h"
#include "fuzz_bytes.h"
#include "fuzz_failure.h"
#include "parse_real.h"
#include "reference_integer.h"
#include "x87_reference.h"

using namespace kit::test_support;

namespace {

using namespace kit::extended;
using namespace kit::text;

constexpr std::size_t TokenLimit = 64;

struct Bits {
  std::uint16_t exponentField;
  std::uint64_t significand;
  bool operator==(const Bits&) const = default;
};
Bits BitsOf(Extended value) { return {ExponentField(value), Significand(value)}; }

// --- The floating-point state a caller can observe -------------------------

struct FloatState {
  std::uint16_t x87Control;
  std::uint16_t x87Flags;  // the six exception flags of the status word
  std::uint32_t sseControlAndFlags;
  bool operator==(const FloatState&) const = default;
};

FloatState CurrentFloatState() {
  FloatState state;
  std::uint16_t status;
  asm volatile("fnstcw %0" : "=m"(state.x87Control) : : "memory");
  asm volatile("fnstsw %0" : "=m"(status) : : "memory");
  state.x87Flags = status & 0x3F;
  state.sseControlAndFlags = _mm_getcsr();
  return state;
}

// Puts `state` into force, the x87 flags included, through the saved
// environment: no arithmetic is involved, so nothing else is raised.
void EnterFloatState(const FloatState& state) {
  struct X87Environment {
    std::uint16_t control, reserved1, status, reserved2;
    std::uint8_t rest[20];
  } environment;
  static_assert(sizeof(X87Environment) == 28);
  asm volatile("fnstenv %0" : "=m"(environment) : : "memory");
  environment.control = state.x87Control;
  environment.status = static_cast<std::uint16_t>((environment.status & ~0xFFu) | state.x87Flags);
  asm volatile("fldenv %0" : : "m"(environment) : "memory");
  _mm_setcsr(state.sseControlAndFlags);
}

// The units' mode at program start: 64-bit precision, to nearest, every
// exception masked, no flag raised.
constexpr FloatState DefaultState{0x037F, 0, 0x1F80};

// Another caller's mode, from the fuzz byte: every exception still masked
// (an unmasked one would trap in the harness itself), but any precision, any
// rounding, and any exception flags already raised on either unit.
FloatState CallersState(std::uint8_t setting) {
  constexpr std::uint16_t PrecisionControls[] = {0, 2, 3, 3};  // 24, 53, 64, 64 bits
  const auto precision = PrecisionControls[setting & 3];
  const auto rounding = static_cast<std::uint16_t>((setting >> 2) & 3);
  const auto flags = static_cast<std::uint16_t>(setting >> 2);
  FloatState state;
  state.x87Control = static_cast<std::uint16_t>(0x007F | precision << 8 | rounding << 10);
  state.x87Flags = flags;
  state.sseControlAndFlags = 0x1F80u | static_cast<std::uint32_t>(rounding) << 13 | (~flags & 0x3Fu);
  return state;
}

// --- The syntax, read independently ----------------------------------------

struct RealForm {
  bool negative;
  std::string significantDigits;  // the mantissa digits without leading zeros
  std::int64_t power;             // the value is significantDigits times 10^power
};

std::optional<RealForm> ReferenceRealForm(std::string_view text) {
  RealForm form{false, {}, 0};
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    form.negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const std::size_t mantissaEnd = text.find_first_not_of("0123456789.");
  const std::string_view mantissa = text.substr(0, mantissaEnd);
  const std::size_t point = mantissa.find('.');
  if (mantissa.empty() || (point != std::string_view::npos && mantissa.find('.', point + 1) != std::string_view::npos))
    return std::nullopt;
  std::string digits(mantissa);
  std::int64_t fractionDigits = 0;
  if (point != std::string_view::npos) {
    digits.erase(point, 1);
    fractionDigits = static_cast<std::int64_t>(mantissa.size() - point - 1);
  }
  std::int64_t exponent = 0;
  if (mantissaEnd != std::string_view::npos) {
    const char marker = text[mantissaEnd];
    if (marker != 'e' && marker != 'E') return std::nullopt;
    const std::optional<std::int32_t> parsed = ReferenceInteger(text.substr(mantissaEnd + 1));
    if (!parsed || *parsed < -4998 || *parsed > 4998) return std::nullopt;
    exponent = *parsed;
  }
  const std::size_t firstSignificant = digits.find_first_not_of('0');
  if (firstSignificant != std::string::npos) form.significantDigits = digits.substr(firstSignificant);
  form.power = exponent - fractionDigits;
  return form;
}

// --- The checks ------------------------------------------------------------

void RequireSameState(std::string_view text, const FloatState& before, const FloatState& after, const char* mode) {
  Require(after == before,
          "ParseReal(\"%s\") under %s changed it: x87 control %04X -> %04X, x87 flags %02X -> %02X, "
          "SSE control and flags %08X -> %08X",
          Printable(text).c_str(), mode, before.x87Control, after.x87Control, before.x87Flags, after.x87Flags,
          before.sseControlAndFlags, after.sseControlAndFlags);
}

void RequireIndependentOfCallersMode(std::string_view text, std::uint8_t setting, const RealParse& reference) {
  const FloatState callers = CallersState(setting);
  EnterFloatState(callers);
  const FloatState before = CurrentFloatState();
  const RealParse parse = ParseReal(text);
  const FloatState after = CurrentFloatState();
  EnterFloatState(DefaultState);
  Require(before == callers, "the harness did not reach the caller's mode it set");
  RequireSameState(text, before, after, "another caller's mode");
  Require(parse.valid == reference.valid && (!parse.valid || BitsOf(parse.value) == BitsOf(reference.value)),
          "ParseReal(\"%s\") under caller's mode %02X differs from its result under the default mode",
          Printable(text).c_str(), setting);
}

void RequireSameAsTheUnit(std::string_view text, const RealParse& parse) {
  const RealParse unit = X87ParseReal(text);
  const Bits got = BitsOf(parse.value);
  const Bits expected = BitsOf(unit.value);
  Require(parse.valid == unit.valid && (!parse.valid || got == expected),
          "ParseReal(\"%s\") gives %d %04X %016" PRIX64 ", the x87 steps %d %04X %016" PRIX64,
          Printable(text).c_str(), parse.valid, got.exponentField, got.significand, unit.valid,
          expected.exponentField, expected.significand);
}

void RequireConsistentWithForm(std::string_view text, const RealParse& parse) {
  const std::optional<RealForm> form = ReferenceRealForm(text);
  const std::string shown = Printable(text);
  if (!form) {
    Require(!parse.valid, "ParseReal(\"%s\") is valid, but the text has no real form", shown.c_str());
    return;
  }
  if (form->significantDigits.empty()) {
    Require(parse.valid && BitsOf(parse.value) == Bits{static_cast<std::uint16_t>(form->negative ? 0x8000 : 0), 0},
            "ParseReal(\"%s\") should be %s zero", shown.c_str(), form->negative ? "negative" : "positive");
    return;
  }
  // The value lies from 10^decimalExponent up to 10 times that.
  const std::int64_t decimalExponent = static_cast<std::int64_t>(form->significantDigits.size()) - 1 + form->power;
  if (decimalExponent <= 4931) Require(parse.valid, "ParseReal(\"%s\") is invalid, below 10^4932", shown.c_str());
  if (decimalExponent >= 4933) Require(!parse.valid, "ParseReal(\"%s\") is valid, beyond 10^4933", shown.c_str());
  if (!parse.valid) return;

  const long double value = Native(parse.value);
  Require(std::isfinite(value), "ParseReal(\"%s\") gives an infinity or a NaN", shown.c_str());
  Require(std::signbit(value) == form->negative, "ParseReal(\"%s\") has the wrong sign", shown.c_str());
  // The smallest denormal is about 3.6e-4951; half of it rounds to zero.
  if (decimalExponent >= -4949) Require(value != 0, "ParseReal(\"%s\") underflows to zero", shown.c_str());
  if (decimalExponent <= -4952) Require(value == 0, "ParseReal(\"%s\") should underflow to zero", shown.c_str());

  if (decimalExponent >= -4930 && decimalExponent <= 4931) {
    // At most 64 digit steps, eleven scaling steps and ten table entries,
    // each off by at most half a unit of 2^-64: far below 2^-54.
    const std::string plain = (form->negative ? "-" : "") + form->significantDigits + "e" + std::to_string(form->power);
    const long double nearest = std::strtold(plain.c_str(), nullptr);
    const long double error = std::fabs(value - nearest);
    Require(error <= std::ldexp(std::fabs(nearest), -54),
            "ParseReal(\"%s\") gives %.21Lg, too far from %.21Lg", shown.c_str(), value, nearest);
  }
}

// A token of the simple class: a mantissa integer below 2^64 of any width,
// with leading zeros, a point anywhere or none, and a power of ten N = E - F
// within -27 to 27 written as a plain decimal exponent E in one of its forms.
std::string SimpleToken(FuzzBytes& bytes) {
  const std::uint64_t wide = bytes.Unsigned(8);
  const std::uint64_t mantissa = wide >> (bytes.Byte() & 63);
  const int power = bytes.Byte() % 55 - 27;
  const std::uint8_t style = bytes.Byte();
  const std::uint8_t pointChoice = bytes.Byte();

  constexpr std::size_t LeadingZeros[] = {0, 1, 2, 5};
  const std::string digits = std::string(LeadingZeros[(style >> 2) & 3], '0') + std::to_string(mantissa);
  const std::size_t pointAt = pointChoice % (digits.size() + 2);  // digits.size() + 1: no point
  const bool hasPoint = pointAt <= digits.size();
  const int fractionDigits = hasPoint ? static_cast<int>(digits.size() - pointAt) : 0;
  const int exponent = power + fractionDigits;

  std::string token = (style & 1) != 0 ? ((style & 2) != 0 ? "-" : "+") : "";
  token += hasPoint ? digits.substr(0, pointAt) + "." + digits.substr(pointAt) : digits;
  switch ((style >> 4) & 3) {
    case 0:
      if (exponent != 0) token += "e" + std::to_string(exponent);
      break;
    case 1:
      token += "E" + std::to_string(exponent);
      break;
    case 2:
      token += exponent < 0 ? "e" + std::to_string(exponent) : "e+" + std::to_string(exponent);
      break;
    default:
      token += exponent < 0 ? "e-00" + std::to_string(-exponent) : "e00" + std::to_string(exponent);
      break;
  }
  return token;
}

void RequireNearestOnSimpleClass(const std::string& token) {
  const RealParse parse = ParseReal(token);
  const Extended nearest = FromNative(std::strtold(token.c_str(), nullptr));
  Require(parse.valid, "ParseReal(\"%s\") is invalid", token.c_str());
  const Bits got = BitsOf(parse.value);
  const Bits expected = BitsOf(nearest);
  Require(got == expected, "ParseReal(\"%s\") gives %04X %016" PRIX64 ", the nearest value is %04X %016" PRIX64,
          token.c_str(), got.exponentField, got.significand, expected.exponentField, expected.significand);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzBytes bytes(data, size);
  const std::uint8_t setting = bytes.Byte();
  std::string_view text = bytes.Rest();
  if (text.size() > TokenLimit) text = text.substr(0, TokenLimit);

  EnterFloatState(DefaultState);
  if (!text.empty()) {
    const FloatState before = CurrentFloatState();
    const RealParse parse = ParseReal(text);
    const FloatState after = CurrentFloatState();
    RequireSameState(text, before, after, "the default mode");
    RequireSameAsTheUnit(text, parse);
    RequireIndependentOfCallersMode(text, setting, parse);
    RequireConsistentWithForm(text, parse);
  }

  RequireNearestOnSimpleClass(SimpleToken(bytes));
  return 0;
}
