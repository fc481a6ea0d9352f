#include "extended_decimal.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "extended_operands.h"

namespace {

// A nonnegative integer of any size, as 32-bit limbs with the lowest first:
// enough for the exact value of any 80-bit number scaled by the powers of
// ten and two that its digits need, some 33,000 bits at the most. Messages
// are rare, so it stays simple rather than fast.
class ExactInteger {
 public:
  explicit ExactInteger(std::uint64_t value = 0) {
    for (; value != 0; value >>= 32) limbs_.push_back(static_cast<std::uint32_t>(value));
  }

  bool IsZero() const { return limbs_.empty(); }

  void MultiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    Trim();
  }

  void Add(std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::size_t i = 0; carry != 0; ++i) {
      if (i == limbs_.size()) limbs_.push_back(0);
      const std::uint64_t sum = std::uint64_t{limbs_[i]} + carry;
      limbs_[i] = static_cast<std::uint32_t>(sum);
      carry = sum >> 32;
    }
  }

  void MultiplyByPowerOfTen(std::int32_t power) {
    for (; power >= 9; power -= 9) MultiplyBy(1000000000);
    for (; power > 0; --power) MultiplyBy(10);
  }

  void ShiftLeft(std::int32_t bits) {
    if (IsZero() || bits == 0) return;
    const auto whole = static_cast<std::size_t>(bits / 32);
    const auto part = static_cast<unsigned>(bits % 32);
    limbs_.insert(limbs_.begin(), whole, 0);
    if (part == 0) return;
    std::uint32_t carry = 0;
    for (std::size_t i = whole; i < limbs_.size(); ++i) {
      const std::uint32_t limb = limbs_[i];
      limbs_[i] = (limb << part) | carry;
      carry = limb >> (32 - part);
    }
    if (carry != 0) limbs_.push_back(carry);
  }

  // Only where `other` is at most this integer.
  void Subtract(const ExactInteger& other) {
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      const std::uint64_t taken = (i < other.limbs_.size() ? other.limbs_[i] : 0) + borrow;
      borrow = limbs_[i] < taken ? 1 : 0;
      limbs_[i] = static_cast<std::uint32_t>(limbs_[i] - taken);
    }
    Trim();
  }

  // -1, 0 or 1 as `a` is below, equal to or above `b`.
  friend int Compare(const ExactInteger& a, const ExactInteger& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
  }

 private:
  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }

  std::vector<std::uint32_t> limbs_;
};

// A finite binary number exactly: significand × 2^exponent, with its sign.
struct ExactBinary {
  bool negative = false;
  ExactInteger significand;
  std::int32_t exponent = 0;

  bool IsZero() const { return significand.IsZero(); }
};

// A decimal number: the digits d1 d2 ... dn (no leading zero, or the single
// digit 0 for zero) standing for d1.d2...dn × 10^exponent, with its sign.
struct DecimalForm {
  bool negative = false;
  std::string digits;
  std::int32_t exponent = 0;

  bool IsZero() const { return digits == "0"; }
};

bool IsFiniteNumber(Extended value) {
  const OperandKind kind = KindOf(value);
  return kind == OperandKind::Zero || kind == OperandKind::Finite;
}

// A finite value's significand counts 63 bits behind its point.
std::int32_t BinaryExponentOf(Extended value) { return EffectiveExponent(value) - ExtendedExponentBias - 63; }

ExactBinary ExactOf(Extended value) {
  return {IsNegative(value), ExactInteger(value.significand), BinaryExponentOf(value)};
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

// A finite value rounded to `count` significant digits, to nearest, ties to
// even: its digits taken one at a time from the exact quotient r / s.
DecimalForm RoundToDigits(Extended value, int count) {
  DecimalForm decimal;
  decimal.negative = IsNegative(value);
  if (KindOf(value) == OperandKind::Zero) {
    decimal.digits.push_back('0');
    return decimal;
  }
  const std::int32_t binaryExponent = BinaryExponentOf(value);
  ExactInteger r(value.significand);
  ExactInteger s(1);
  if (binaryExponent >= 0) {
    r.ShiftLeft(binaryExponent);
  } else {
    s.ShiftLeft(-binaryExponent);
  }
  // The value lies in [2^(bits - 1), 2^bits), so the estimate of its decimal
  // exponent from the lower end is never too large, and at most one too
  // small, which the scaling below corrects.
  const std::int32_t bits = 64 - std::countl_zero(value.significand) + binaryExponent;
  auto exponent = static_cast<std::int32_t>(std::floor((bits - 1) * 0.30102999566398119521));
  if (exponent >= 0) {
    s.MultiplyByPowerOfTen(exponent);
  } else {
    r.MultiplyByPowerOfTen(-exponent);
  }
  ExactInteger tenS = s;
  tenS.MultiplyBy(10);
  if (Compare(r, tenS) >= 0) {
    s = tenS;
    ++exponent;
  }
  // Now 1 <= r / s < 10.
  for (int i = 0; i < count; ++i) {
    if (i > 0) r.MultiplyBy(10);
    char digit = '0';
    while (Compare(r, s) >= 0) {
      r.Subtract(s);
      ++digit;
    }
    decimal.digits += digit;
  }
  r.ShiftLeft(1);
  const int half = Compare(r, s);
  if (half > 0 || (half == 0 && (decimal.digits.back() - '0') % 2 == 1)) {
    std::size_t at = decimal.digits.size();
    while (at > 0 && decimal.digits[at - 1] == '9') decimal.digits[--at] = '0';
    if (at == 0) {
      decimal.digits.insert(decimal.digits.begin(), '1');
      decimal.digits.pop_back();
      ++exponent;
    } else {
      ++decimal.digits[at - 1];
    }
  }
  while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
  decimal.exponent = exponent;
  return decimal;
}

// Without an exponent from a millionth up to 10^16, as most people write
// such numbers; beyond, with one.
constexpr std::int32_t SmallestPlainExponent = -6;
constexpr std::int32_t LargestPlainExponent = 15;

std::string Written(const DecimalForm& decimal) {
  std::string text = decimal.negative ? "-" : "";
  const std::string& digits = decimal.digits;
  const std::int32_t exponent = decimal.exponent;
  if (exponent < SmallestPlainExponent || exponent > LargestPlainExponent) {
    text += digits[0];
    if (digits.size() > 1) text.append(1, '.').append(digits, 1);
    return text + "e" + std::to_string(exponent);
  }
  if (exponent < 0) return text + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= integerDigits) return text + digits + std::string(integerDigits - digits.size(), '0');
  return text + digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

std::string TextOfNoNumber(Extended value) {
  if (KindOf(value) == OperandKind::Infinity) return IsNegative(value) ? "-inf" : "inf";
  return "nan";
}

// True where `decimal` reads back as the finite nonzero `value`: it lies
// strictly between the midpoints to the neighbouring values, or on one of
// them where `value`'s significand is even, since ties go to even.
bool ReadsBackAs(const DecimalForm& decimal, Extended value) {
  const std::uint64_t significand = value.significand;
  const std::int32_t exponent = BinaryExponentOf(value);
  // The midpoints (2m + 1) 2^(e - 1) and (2m - 1) 2^(e - 1); below a power
  // of two that is no denormal the step down is half as wide: (4m - 1) 2^(e - 2).
  ExactBinary above{false, ExactInteger(significand), exponent - 1};
  above.significand.ShiftLeft(1);
  above.significand.Add(1);
  const bool narrowBelow = significand == ExtendedIntegerBit && BiasedExponent(value) > 1;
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
  if (KindOf(value) == OperandKind::Zero) return RoundToDigits(value, 1);
  for (int count = 1; count < MostDecimalDigits; ++count) {
    DecimalForm decimal = RoundToDigits(value, count);
    if (ReadsBackAs(decimal, value)) return decimal;
  }
  return RoundToDigits(value, MostDecimalDigits);
}

// The fewest digits of `value`, two at the least, that lie on the side of
// `mark` given by `side` (-1 below, 1 above), or none where even the most
// do not.
template <typename Mark>
std::optional<DecimalForm> FewestDigitsOnSide(Extended value, const Mark& mark, int side) {
  // Never fewer than two: one digit may round 0.0015 up to 0.002, which is
  // on the right side and still reads as another difference than it is.
  constexpr int FewestShownDigits = 2;
  for (int count = FewestShownDigits; count <= MostDecimalDigits; ++count) {
    DecimalForm decimal = RoundToDigits(value, count);
    if (SignedComparison(decimal, mark) == side) return decimal;
  }
  return std::nullopt;
}

}  // namespace

std::string DecimalText(Extended value, int significantDigits) {
  if (!IsFiniteNumber(value)) return TextOfNoNumber(value);
  const int count = std::clamp(significantDigits, 1, MostDecimalDigits);
  return Written(RoundToDigits(value, count));
}

std::string ShortestDecimalText(Extended value) {
  if (!IsFiniteNumber(value)) return TextOfNoNumber(value);
  return Written(ShortestDecimal(value));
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
  if (const std::optional<DecimalForm> shown = FewestDigitsOnSide(value, ShortestDecimal(bound), side)) {
    texts.value = Written(*shown);
  }
  return texts;
}
