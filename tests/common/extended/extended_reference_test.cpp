// The software 80-bit arithmetic against the x87 unit, bit for bit and flag
// for flag: the boundary rows, every pair of a list of special operands, and
// a seeded random run drawn towards the hard regions. Built for x86-64
// targets only, twice: over the arithmetic as the programs have it, and over
// the same arithmetic on the wide-integer primitives' standard C++ path.
//
// The random run takes KIT_DIFFERENTIAL_PAIRS pairs per operation from the
// environment (a smaller default keeps the debug and sanitizer suites fast;
// the optimised builds register a run of 10^7).

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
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
#include "x87_arithmetic.h"

using namespace kit::test_support;

namespace {

using namespace kit::extended;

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

}  // namespace
