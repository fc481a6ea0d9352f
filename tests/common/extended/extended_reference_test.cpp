// The software 80-bit arithmetic against the x87 unit, bit for bit and flag
// for flag: the boundary rows, every pair of a list of special operands, a
// seeded random run drawn towards the hard regions, and the real conversion
// as a whole. Built for x86-64 targets only.
//
// The random run takes KIT_DIFFERENTIAL_PAIRS pairs per operation from the
// environment (a smaller default keeps the debug and sanitizer suites fast;
// the optimised builds register a run of 10^7).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <utility>

#include "extended_add.h"
#include "extended_bits.h"
#include "extended_cases.h"
#include "extended_compare.h"
#include "extended_divide.h"
#include "extended_from_integer.h"
#include "extended_multiply.h"
#include "extended_to_double.h"
#include "parse_real.h"
#include "powers_of_ten.h"
#include "x87_reference.h"

namespace {

using namespace extended_cases;

std::string Shown(const ExtendedResult& result) {
  return Bits(result.value) + (result.overflowed ? " overflow" : "") + (result.invalid ? " invalid" : "") +
         (result.dividedByZero ? " by-zero" : "");
}

ExtendedResult Hardware(Operation operation, Extended a, Extended b) {
  switch (operation) {
    case Operation::Add: return X87Add(a, b);
    case Operation::Subtract: return X87Subtract(a, b);
    case Operation::Multiply: return X87Multiply(a, b);
    case Operation::Divide: return X87Divide(a, b);
  }
  return {};
}

constexpr Operation Operations[] = {Operation::Add, Operation::Subtract, Operation::Multiply, Operation::Divide};
constexpr const char* OperationNames[] = {"+", "-", "*", "/"};

// True when the software and the unit agree; adds a failure naming the
// operands otherwise.
bool Agree(Operation operation, Extended a, Extended b) {
  const std::string soft = Shown(Apply(operation, a, b));
  const std::string hardware = Shown(Hardware(operation, a, b));
  if (soft == hardware) return true;
  ADD_FAILURE() << Bits(a) << ' ' << OperationNames[static_cast<int>(operation)] << ' ' << Bits(b) << ": software "
                << soft << ", x87 " << hardware;
  return false;
}

bool AgreeOnTheRest(Extended a, Extended b) {
  bool agree = true;
  if (Compare(a, b) != X87Compare(a, b)) {
    ADD_FAILURE() << "compare " << Bits(a) << " with " << Bits(b);
    agree = false;
  }
  const auto soft = std::bit_cast<std::uint64_t>(ExtendedToDouble(a));
  const auto hardware = std::bit_cast<std::uint64_t>(X87ToDouble(a));
  if (soft != hardware) {
    ADD_FAILURE() << "to double " << Bits(a) << std::hex << ": software " << soft << ", x87 " << hardware;
    agree = false;
  }
  return agree;
}

TEST(ExtendedReferenceTest, TheUnitGivesTheBoundaryRows) {
  for (const ArithmeticCase& c : ArithmeticCases) {
    ExtendedResult expected{c.result};
    expected.overflowed = c.flags.overflowed;
    expected.invalid = c.flags.invalid;
    expected.dividedByZero = c.flags.dividedByZero;
    EXPECT_EQ(Shown(Hardware(c.operation, c.a, c.b)), Shown(expected)) << c.why;
  }
  for (const CompareCase& c : CompareCases) EXPECT_EQ(X87Compare(c.a, c.b), c.order) << Bits(c.a) << ' ' << Bits(c.b);
  for (const ToDoubleCase& c : ToDoubleCases) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(X87ToDouble(c.value)), c.doubleBits) << Bits(c.value);
  }
}

// Every kind of pattern the format has, against every other, in every
// operation: zeros, denormals (and denormal patterns with the integer bit
// set), normals at both ends, infinities, quiet and signalling NaNs of both
// signs and of equal or different payloads, and the unsupported encodings.
TEST(ExtendedReferenceTest, EverySpecialPairAgrees) {
  const Extended specials[] = {
      Zero, MinusZero, One, MinusOne, Half, Three, Largest, MinusLargest, SmallestNormal, SmallestDenormal,
      MinusSmallestDenormal, LargestDenormal, X(0x0000, 0x8000000000000000), X(0x8000, 0xC000000000000001),
      X(0x0001, 0xFFFFFFFFFFFFFFFF), X(0x7FFE, 0x8000000000000000), Infinity, MinusInfinity, QuietNaN,
      X(0xFFFF, 0xC000000000000123), X(0x7FFF, 0xC000000000000124), Indefinite, X(0x7FFF, 0x8000000000000001),
      X(0xFFFF, 0xBFFFFFFFFFFFFFFF), X(0x7FFF, 0x8000000000000124),
      X(0x3FFF, 0x4000000000000000),  // unnormal
      X(0x7FFF, 0x0000000000000000),  // pseudo-infinity
      X(0x7FFF, 0x4000000000000001),  // pseudo-NaN
      X(0x0001, 0x0000000000000001),  // unnormal at the bottom
  };
  int failures = 0;
  for (const Extended a : specials) {
    if (!AgreeOnTheRest(a, a)) ++failures;
    for (const Extended b : specials) {
      for (const Operation operation : Operations) {
        if (!Agree(operation, a, b)) ++failures;
      }
      if (!AgreeOnTheRest(a, b)) ++failures;
      ASSERT_LT(failures, 20);
    }
  }
}

// Operands drawn so that the hard regions come up often: exponents at the
// bottom (denormals, the smallest normals), at the top, and close to the
// other operand's (cancellation, carries); significands of all ones, a
// lone integer bit, a few bits, halves and ties in their low bits, or
// random; now and then a zero, an infinity or a NaN.
class OperandSource {
 public:
  explicit OperandSource(std::uint64_t seed) : random_(seed) {}

  Extended Next() { return Near(Draw()); }

  std::pair<Extended, Extended> Pair() {
    const Extended a = Draw();
    return {a, Below(4) == 0 ? Draw() : Near(a)};
  }

 private:
  std::uint64_t Below(std::uint64_t bound) { return random_() % bound; }

  std::uint64_t Significand() {
    switch (Below(8)) {
      case 0: return 0xFFFFFFFFFFFFFFFF >> Below(3);
      case 1: return 0x8000000000000000 | (std::uint64_t{1} << Below(64));
      case 2: return 0x8000000000000000 | (random_() & random_() & random_());
      case 3: return 0x8000000000000000 | (random_() << Below(64));  // a run of zeros at the bottom
      case 4: return ((random_() | 0x8000000000000000) & ~std::uint64_t{0x7FF}) | (Below(2) << 10);  // a double tie
      default: return random_() | 0x8000000000000000;
    }
  }

  std::int32_t Exponent() {
    switch (Below(6)) {
      case 0: return static_cast<std::int32_t>(Below(70));           // at the bottom
      case 1: return 0x7FFE - static_cast<std::int32_t>(Below(70));  // at the top
      case 2: return 0x3FFF - 80 + static_cast<std::int32_t>(Below(160));
      default: return static_cast<std::int32_t>(Below(0x7FFF));
    }
  }

  Extended Draw() {
    const auto sign = static_cast<std::uint16_t>(Below(2) << 15);
    switch (Below(64)) {
      case 0: return X(sign, 0);
      case 1: return X(static_cast<std::uint16_t>(sign | 0x7FFF), 0x8000000000000000);
      case 2: return X(static_cast<std::uint16_t>(sign | 0x7FFF), Significand() | (Below(2) << 62) | 1);
      case 3: return X(static_cast<std::uint16_t>(sign | Exponent()), random_() >> 1);  // unsupported or denormal
      default: break;
    }
    const std::int32_t exponent = Exponent();
    std::uint64_t significand = Significand();
    if (exponent == 0) significand >>= Below(64);  // a denormal, or a denormal pattern with the integer bit
    return X(static_cast<std::uint16_t>(sign | exponent), significand);
  }

  // An operand whose exponent is within a few of `other`'s, often with a
  // significand close to it, for cancellation and carries.
  Extended Near(Extended other) {
    const std::int32_t base = BiasedExponent(other);
    if (base == 0 || base == 0x7FFF) return Draw();
    const std::int32_t exponent = std::clamp<std::int32_t>(base + static_cast<std::int32_t>(Below(9)) - 4, 1, 0x7FFE);
    std::uint64_t significand = Significand();
    if (Below(2) == 0) significand = ::Significand(other) + Below(5) - 2;
    significand |= 0x8000000000000000;
    const auto sign = static_cast<std::uint16_t>(Below(2) << 15);
    return X(static_cast<std::uint16_t>(sign | exponent), significand);
  }

  std::mt19937_64 random_;
};

long PairsPerOperation() {
  const char* setting = std::getenv("KIT_DIFFERENTIAL_PAIRS");
  return setting != nullptr ? std::atol(setting) : 200000;
}

TEST(ExtendedReferenceTest, RandomPairsAgree) {
  const long pairs = PairsPerOperation();
  ASSERT_GT(pairs, 0);
  OperandSource source(0x5EED0080);
  int failures = 0;
  for (const Operation operation : Operations) {
    for (long i = 0; i < pairs && failures < 20; ++i) {
      const auto [a, b] = source.Pair();
      if (!Agree(operation, a, b)) ++failures;
    }
  }
  for (long i = 0; i < pairs && failures < 20; ++i) {
    const auto [a, b] = source.Pair();
    if (!AgreeOnTheRest(a, b)) ++failures;
    std::mt19937_64 bits(static_cast<std::uint64_t>(i));
    const std::uint64_t integer = bits() >> (bits() % 64);
    if (Bits(ExtendedFromUnsigned(integer)) != Bits(X87FromUnsigned(integer))) {
      ADD_FAILURE() << "from unsigned " << integer;
      ++failures;
    }
  }
}

void ExpectSameConversion(const std::string& text) {
  const RealParse soft = ParseReal(text);
  const RealParse hardware = X87ParseReal(text);
  EXPECT_EQ(soft.valid, hardware.valid) << '"' << text << '"';
  if (soft.valid && hardware.valid) {
    EXPECT_EQ(Bits(soft.value), Bits(hardware.value)) << '"' << text << '"';
  }
}

// The seeds of the conversion's fuzzer: the examples and the edge cases of
// the real syntax, each a token behind a mode byte.
TEST(ExtendedReferenceTest, ConversionAgreesOnTheCorpus) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(KIT_PARSE_REAL_CORPUS)) {
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() < 2) continue;
    ExpectSameConversion(bytes.substr(1, 64));
    ++files;
  }
  EXPECT_GT(files, 10);
  for (const char* text : {"0.00100001", "0.9", "0.901", "0.90100001", "1.00100001", "1e-30", "1e4932", "1.2e4932",
                           "1e-4940", "1e-4998", "-1e-4998", "0.9000000000000000000000000000",
                           "18446744073709551617", "3.64519953188247460253e-4951", "1.18973149535723176502e4932"}) {
    ExpectSameConversion(text);
  }
}

// Random texts of the real form: up to 64 characters, many digits beyond
// the significand, a point anywhere, exponents over the whole range.
TEST(ExtendedReferenceTest, ConversionAgreesOnRandomTexts) {
  std::mt19937_64 random(0x7E575);
  auto below = [&random](std::uint64_t bound) { return random() % bound; };
  for (int round = 0; round < 100000; ++round) {
    std::string text = std::array{"", "-", "+"}[below(3)];
    const std::size_t digits = 1 + below(below(2) == 0 ? 8 : 40);
    const std::size_t pointAt = below(digits + 2);
    for (std::size_t i = 0; i < digits; ++i) {
      if (i == pointAt) text += '.';
      text += static_cast<char>('0' + (i == 0 && below(2) == 0 ? 1 + below(9) : below(10)));
    }
    if (below(4) != 0) {
      const auto exponent = static_cast<std::int64_t>(below(2) == 0 ? below(60) : below(9997)) - (below(2) == 0 ? 4998 : 0);
      text += 'e' + std::to_string(below(2) == 0 ? exponent : -exponent);
    }
    if (text.size() > 64) text.resize(64);
    ExpectSameConversion(text);
    if (HasFailure()) break;
  }
}

// The common shape of the task's tokens, which the conversion decides
// without its steps: up to past 19 digits, a point anywhere or none, a sign.
TEST(ExtendedReferenceTest, ConversionAgreesOnTheCommonShape) {
  std::mt19937_64 random(0xC0105E);
  auto below = [&random](std::uint64_t bound) { return random() % bound; };
  for (int round = 0; round < 200000; ++round) {
    std::string text = std::array{"", "", "-", "+"}[below(4)];
    const std::size_t digits = 1 + below(21);
    const std::size_t pointAt = below(digits + 2);
    for (std::size_t i = 0; i <= digits; ++i) {
      if (i == pointAt) text += '.';
      if (i < digits) text += static_cast<char>('0' + (below(4) == 0 ? 9 : below(10)));
    }
    ExpectSameConversion(text);
    if (HasFailure()) break;
  }
}

// Where the mantissa's digits form an integer below 2^64 and the power of ten
// lies within 27, every step but the last is exact, so the result is the
// nearest value: the C library's correctly rounded conversion must agree on
// every bit. The tokens vary in every feature of the form: sign, leading
// zeros, position of the point, exponent letter, sign and radix.
TEST(ExtendedReferenceTest, ConversionIsTheNearestValueInTheExactRegion) {
  std::mt19937_64 random(20240601);
  auto below = [&random](std::uint64_t bound) { return random() % bound; };
  for (int round = 0; round < 100000; ++round) {
    const std::uint64_t integer = random() >> below(64);
    std::string digits = std::string(below(4), '0') + std::to_string(integer);
    const int power = static_cast<int>(below(55)) - 27;

    const char* sign = std::array{"", "+", "-"}[below(3)];
    const std::string reference = (sign[0] == '-' ? "-" : "") + digits + "e" + std::to_string(power);

    std::string token = sign;
    int fractionDigits = 0;
    if (below(4) == 0) {
      token += digits;
    } else {
      const auto pointAt = static_cast<std::size_t>(below(digits.size() + 1));
      fractionDigits = static_cast<int>(digits.size() - pointAt);
      token.append(digits, 0, pointAt);
      token += '.';
      token.append(digits, pointAt);
    }
    const int exponent = power + fractionDigits;
    if (exponent != 0 || below(2) != 0) {
      token += below(2) != 0 ? 'e' : 'E';
      if (exponent < 0) {
        token += '-';
      } else if (below(2) != 0) {
        token += '+';
      }
      const unsigned magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
      char text[16];
      std::snprintf(text, sizeof text, std::array{"%u", "$%X", "$%x"}[below(3)], magnitude);
      token += text;
    }

    const RealParse parsed = ParseReal(token);
    const Extended expected = X87NearestValue(reference.c_str());
    ASSERT_TRUE(parsed.valid) << token;
    ASSERT_EQ(Bits(parsed.value), Bits(expected)) << token << " against " << reference;
  }
}

// The table claims each large power is the nearest 80-bit value; the C
// library's conversion is correctly rounded and confirms that independently.
TEST(ExtendedReferenceTest, LargePowersAreTheNearestValues) {
  for (int k = 0; k < 10; ++k) {
    const std::string text = "1e" + std::to_string(8 << k);
    EXPECT_EQ(Bits(LargePowersOfTen[k]), Bits(X87NearestValue(text.c_str()))) << text;
  }
}

// The software arithmetic has no mode: whatever precision, rounding and
// flags the processor's units are left in, the conversion gives the same
// bits, and it leaves the units as it found them.
TEST(ExtendedReferenceTest, ConversionIgnoresTheProcessorsFloatingPointMode) {
  const struct {
    const char* text;
    std::uint16_t exponentField;
    std::uint64_t significand;
  } rows[] = {
      {"0.9", 0x3FFE, 0xE666666666666666},
      {"1e-30", 0x3F9B, 0xA2425FF75E14FC31},
      {"1e-4940", 0x0000, 0x0000000663278E62},
      {"0.90100001", 0x3FFE, 0xE6A7EFC8A54AD2B7},
  };
  const X87Mode odd = EnterOddX87Mode();
  for (const auto& row : rows) {
    const RealParse parsed = ParseReal(row.text);
    EXPECT_TRUE(parsed.valid) << row.text;
    EXPECT_EQ(Bits(parsed.value), Bits(row.exponentField, row.significand)) << row.text;
  }
  EXPECT_FALSE(ParseReal("1e4998").valid);
  const bool untouched = StillInOddX87Mode(odd);
  LeaveOddX87Mode(odd);
  EXPECT_TRUE(untouched);
}

}  // namespace
