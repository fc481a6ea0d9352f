#include "decimal_text.h"

#include "decimal_rounding.h"
#include "exact_integer.h"
#include "optional.h"

namespace kit {
namespace text {

using kit::extended::Extended;
using kit::extended::IsNegative;
using kit::extended::KindOf;
using kit::extended::OperandKind;
using kit::extended::Significand;
using kit::extended::SignificandExponent;
using kit::extended::SpacingHalvesBelow;

namespace {

// A finite binary number exactly: significand × 2^exponent, with its sign.
struct ExactBinary {
  bool negative = false;
  ExactInteger significand;
  std::int32_t exponent = 0;

  bool IsZero() const { return significand.IsZero(); }
};

ExactBinary ExactOf(Extended value) {
  return {IsNegative(value), ExactInteger(Significand(value)), SignificandExponent(value)};
}

// -1, 0 or 1 as |decimal| is below, equal to or above |binary|.
int CompareMagnitudes(const DecimalForm& decimal, const ExactBinary& binary) {
  ExactInteger left;
  for (const char digit : decimal.digits) {
    left.MultiplyBy(10);
    left.Add(static_cast<std::uint32_t>(digit - '0'));
  }
  ExactInteger right = binary.significand;
  const std::int32_t decimalExponent = decimal.exponent - static_cast<std::int32_t>(decimal.digits.size() - 1);
  if (decimalExponent >= 0) {
    left.MultiplyByPowerOfTen(decimalExponent);
  } else {
    right.MultiplyByPowerOfTen(-decimalExponent);
  }
  if (binary.exponent >= 0) {
    right.ShiftLeft(binary.exponent);
  } else {
    left.ShiftLeft(-binary.exponent);
  }
  return Compare(left, right);
}

int CompareMagnitudes(const ExactBinary& a, const ExactBinary& b) {
  ExactInteger left = a.significand;
  ExactInteger right = b.significand;
  if (a.exponent >= b.exponent) {
    left.ShiftLeft(a.exponent - b.exponent);
  } else {
    right.ShiftLeft(b.exponent - a.exponent);
  }
  return Compare(left, right);
}

int CompareMagnitudes(const DecimalForm& a, const DecimalForm& b) {
  const auto integerOf = [](const std::string& digits) {
    ExactInteger integer;
    for (const char digit : digits) {
      integer.MultiplyBy(10);
      integer.Add(static_cast<std::uint32_t>(digit - '0'));
    }
    return integer;
  };
  ExactInteger left = integerOf(a.digits);
  ExactInteger right = integerOf(b.digits);
  const std::int32_t aExponent = a.exponent - static_cast<std::int32_t>(a.digits.size() - 1);
  const std::int32_t bExponent = b.exponent - static_cast<std::int32_t>(b.digits.size() - 1);
  if (aExponent >= bExponent) {
    left.MultiplyByPowerOfTen(aExponent - bExponent);
  } else {
    right.MultiplyByPowerOfTen(bExponent - aExponent);
  }
  return Compare(left, right);
}

// -1, 0 or 1 as `a` is below, equal to or above `b`, from each side's sign
// (a zero of either sign counts as 0) and the comparison of the magnitudes.
template <typename A, typename B>
int SignedComparison(const A& a, const B& b) {
  const int aSign = a.IsZero() ? 0 : (a.negative ? -1 : 1);
  const int bSign = b.IsZero() ? 0 : (b.negative ? -1 : 1);
  if (aSign != bSign) return aSign < bSign ? -1 : 1;
  if (aSign == 0) return 0;
  const int magnitudes = CompareMagnitudes(a, b);
  return aSign > 0 ? magnitudes : -magnitudes;
}

std::string TextOfNoNumber(Extended value) {
  if (KindOf(value) == OperandKind::Infinity) return IsNegative(value) ? "-inf" : "inf";
  return "nan";
}

// True where `decimal` reads back as the finite nonzero `value`: it lies
// strictly between the midpoints to the neighbouring values, or on one of
// them where `value`'s significand is even, since ties go to even.
bool ReadsBackAs(const DecimalForm& decimal, Extended value) {
  const std::uint64_t significand = Significand(value);
  const std::int32_t exponent = SignificandExponent(value);
  // The midpoints (2m + 1) 2^(e - 1) and (2m - 1) 2^(e - 1); where the
  // spacing halves below the value the step down is half as wide:
  // (4m - 1) 2^(e - 2).
  ExactBinary above{false, ExactInteger(significand), exponent - 1};
  above.significand.ShiftLeft(1);
  above.significand.Add(1);
  const bool narrowBelow = SpacingHalvesBelow(value);
  ExactBinary below{false, ExactInteger(significand), exponent - (narrowBelow ? 2 : 1)};
  below.significand.ShiftLeft(narrowBelow ? 2 : 1);
  below.significand.Subtract(ExactInteger(1));
  const bool even = (significand & 1) == 0;
  const int toAbove = CompareMagnitudes(decimal, above);
  const int toBelow = CompareMagnitudes(decimal, below);
  return (toAbove < 0 || (toAbove == 0 && even)) && (toBelow > 0 || (toBelow == 0 && even));
}

// The shortest digits that read back as `value`.
DecimalForm ShortestDecimal(Extended value) {
  if (KindOf(value) == OperandKind::Zero) return RoundedDecimal(value, 1);
  for (int count = 1; count < MostDecimalDigits; ++count) {
    DecimalForm decimal = RoundedDecimal(value, count);
    if (ReadsBackAs(decimal, value)) return decimal;
  }
  return RoundedDecimal(value, MostDecimalDigits);
}

// The fewest digits of `value`, two at the least, that lie on the side of
// `mark` given by `side` (-1 below, 1 above), or none where even the most
// do not.
template <typename Mark>
Optional<DecimalForm> FewestDigitsOnSide(Extended value, const Mark& mark, int side) {
  // Never fewer than two: one digit may round 0.0015 up to 0.002, which is
  // on the right side and still reads as another difference than it is.
  constexpr int FewestShownDigits = 2;
  for (int count = FewestShownDigits; count <= MostDecimalDigits; ++count) {
    DecimalForm decimal = RoundedDecimal(value, count);
    if (SignedComparison(decimal, mark) == side) return decimal;
  }
  return NoValue;
}

}  // namespace

std::string ShortestDecimalText(Extended value) {
  if (!IsFiniteNumber(value)) return TextOfNoNumber(value);
  return WrittenDecimal(ShortestDecimal(value));
}

DecimalTexts DecimalTextsApart(Extended value, Extended bound) {
  DecimalTexts texts{ShortestDecimalText(value), ShortestDecimalText(bound)};
  if (!IsFiniteNumber(value) || !IsFiniteNumber(bound)) return texts;
  const int side = SignedComparison(ExactOf(value), ExactOf(bound));
  if (side == 0) return texts;
  // The bound's shortest text lies within half a step of the bound, and any
  // other value at least a step away, beyond the half: so every value lies
  // on the same side of that text as of the bound, and some rounding of it
  // to at most MostDecimalDigits digits shows it.
  if (const Optional<DecimalForm> shown = FewestDigitsOnSide(value, ShortestDecimal(bound), side)) {
    texts.value = WrittenDecimal(*shown);
  }
  return texts;
}

}  // namespace text
}  // namespace kit
