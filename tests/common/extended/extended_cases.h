#pragma once
// Boundary operands of the 80-bit operations with their results, worked out
// by hand from the format's definition. The arithmetic's own test holds the
// software operations to these rows on every target; on x86-64 the
// reference test also holds the x87 unit to them, which checks the rows.

#include <cstdint>

#include "extended.h"
#include "extended_add.h"
#include "extended_compare.h"
#include "extended_divide.h"
#include "extended_multiply.h"

namespace {

using namespace kit::extended;

}  // namespace

namespace extended_cases {

constexpr Extended X(std::uint16_t exponentField, std::uint64_t significand) {
  return ExtendedFromBits(exponentField, significand);
}

inline constexpr Extended One = X(0x3FFF, 0x8000000000000000);
inline constexpr Extended MinusOne = X(0xBFFF, 0x8000000000000000);
inline constexpr Extended Half = X(0x3FFE, 0x8000000000000000);
inline constexpr Extended Two = X(0x4000, 0x8000000000000000);
inline constexpr Extended Three = X(0x4000, 0xC000000000000000);
inline constexpr Extended Zero = X(0x0000, 0);
inline constexpr Extended MinusZero = X(0x8000, 0);
inline constexpr Extended Largest = X(0x7FFE, 0xFFFFFFFFFFFFFFFF);
inline constexpr Extended MinusLargest = X(0xFFFE, 0xFFFFFFFFFFFFFFFF);
inline constexpr Extended SmallestNormal = X(0x0001, 0x8000000000000000);
inline constexpr Extended SmallestDenormal = X(0x0000, 0x0000000000000001);
inline constexpr Extended MinusSmallestDenormal = X(0x8000, 0x0000000000000001);
inline constexpr Extended LargestDenormal = X(0x0000, 0x7FFFFFFFFFFFFFFF);
inline constexpr Extended Infinity = X(0x7FFF, 0x8000000000000000);
inline constexpr Extended MinusInfinity = X(0xFFFF, 0x8000000000000000);
inline constexpr Extended QuietNaN = X(0x7FFF, 0xC000000000000123);
inline constexpr Extended Indefinite = X(0xFFFF, 0xC000000000000000);

enum class Operation { Add, Subtract, Multiply, Divide };

// The software operation that `operation` names.
inline ExtendedResult Apply(Operation operation, Extended a, Extended b) {
  switch (operation) {
    case Operation::Add: return ::Add(a, b);
    case Operation::Subtract: return ::Subtract(a, b);
    case Operation::Multiply: return ::Multiply(a, b);
    case Operation::Divide: return ::Divide(a, b);
  }
  return {};
}

struct Flags {
  bool overflowed = false;
  bool invalid = false;
  bool dividedByZero = false;
};
inline constexpr Flags Overflow{true, false, false};
inline constexpr Flags Invalid{false, true, false};
inline constexpr Flags ByZero{false, false, true};

struct ArithmeticCase {
  const char* why;
  Operation operation;
  Extended a;
  Extended b;
  Extended result;
  Flags flags = {};
};

inline constexpr Operation Add = Operation::Add;
inline constexpr Operation Sub = Operation::Subtract;
inline constexpr Operation Mul = Operation::Multiply;
inline constexpr Operation Div = Operation::Divide;

inline constexpr ArithmeticCase ArithmeticCases[] = {
    // Ties go to the even significand; just above a tie rounds up.
    {"1 + half an ulp: tie, stays even", Add, One, X(0x3FBF, 0x8000000000000000), One},
    {"odd + half an ulp: tie, up to even", Add, X(0x3FFF, 0x8000000000000001), X(0x3FBF, 0x8000000000000000),
     X(0x3FFF, 0x8000000000000002)},
    {"1 + just over half an ulp: up", Add, One, X(0x3FBF, 0x8000000000000001), X(0x3FFF, 0x8000000000000001)},
    {"1 - quarter ulp below: the jammed bit keeps 1", Sub, One, SmallestDenormal, One},
    {"1 - half an ulp below 1: tie, up to 1", Sub, One, X(0x3FBE, 0x8000000000000000), One},
    {"1 - just over half an ulp below: down", Sub, One, X(0x3FBE, 0x8000000000000001),
     X(0x3FFE, 0xFFFFFFFFFFFFFFFF)},
    // Carries that lift the exponent.
    {"rounding carries out of the significand", Add, X(0x3FFF, 0xFFFFFFFFFFFFFFFF), X(0x3FBF, 0x8000000000000000),
     Two},
    {"sum carries, exact", Add, X(0x3FFF, 0xFFFFFFFFFFFFFFFF), X(0x3FFF, 0x8000000000000001), Three},
    {"sum carries, tie stays even", Add, X(0x3FFF, 0x8000000000000001), One, Two},
    {"sum carries, tie goes up", Add, X(0x3FFF, 0x8000000000000003), One, X(0x4000, 0x8000000000000002)},
    {"product just below 2 rounds to 2", Mul, X(0x3FFF, 0xFFFFFFFFFFFFFFFF), X(0x3FFF, 0x8000000000000001), Two},
    // Cancellation and exact results.
    {"cancellation to the last bit", Sub, X(0x3FFF, 0x8000000000000001), One, X(0x3FC0, 0x8000000000000000)},
    {"cancellation across the exponent", Sub, One, X(0x3FFE, 0xFFFFFFFFFFFFFFFF), X(0x3FBF, 0x8000000000000000)},
    {"opposite signs cancel", Add, X(0x3FFF, 0x8000000000000001), MinusOne, X(0x3FC0, 0x8000000000000000)},
    {"x - x is +0", Sub, One, One, Zero},
    {"-x - -x is +0", Sub, MinusOne, MinusOne, Zero},
    {"-x + x is +0", Add, MinusOne, One, Zero},
    {"1.5 * 1.5", Mul, X(0x3FFF, 0xC000000000000000), X(0x3FFF, 0xC000000000000000), X(0x4000, 0x9000000000000000)},
    {"product tie goes up to even", Mul, X(0x3FFF, 0xC000000000000000), X(0x3FFF, 0x8000000000000001),
     X(0x3FFF, 0xC000000000000002)},
    {"product tie stays even", Mul, X(0x3FFF, 0xA000000000000000), X(0x3FFF, 0x8000000000000002),
     X(0x3FFF, 0xA000000000000002)},
    {"1 / 3 rounds up", Div, One, Three, X(0x3FFD, 0xAAAAAAAAAAAAAAAB)},
    {"2 / 3 rounds up", Div, Two, Three, X(0x3FFE, 0xAAAAAAAAAAAAAAAB)},
    {"quotient just over a tie", Div, X(0x3FFF, 0xFFFFFFFFFFFFFFFF), X(0x3FFF, 0xFFFFFFFFFFFFFFFE),
     X(0x3FFF, 0x8000000000000001)},
    {"1 / 2 exact", Div, One, Two, Half},
    // Signed zeros.
    {"+0 + -0 is +0", Add, Zero, MinusZero, Zero},
    {"-0 + -0 is -0", Add, MinusZero, MinusZero, MinusZero},
    {"-0 - +0 is -0", Sub, MinusZero, Zero, MinusZero},
    {"-0 - -0 is +0", Sub, MinusZero, MinusZero, Zero},
    {"-0 * 1 is -0", Mul, MinusZero, One, MinusZero},
    {"-0 * -1 is +0", Mul, MinusZero, MinusOne, Zero},
    {"-0 / 1 is -0", Div, MinusZero, One, MinusZero},
    {"-1 / infinity is -0", Div, MinusOne, Infinity, MinusZero},
    // The largest finite value, and results that round to infinity.
    {"largest + largest overflows", Add, Largest, Largest, Infinity, Overflow},
    {"-largest - largest overflows", Sub, MinusLargest, Largest, MinusInfinity, Overflow},
    {"largest + half its ulp: tie rounds up, overflows", Add, Largest, X(0x7FBE, 0x8000000000000000), Infinity,
     Overflow},
    {"largest + quarter of its ulp stays", Add, Largest, X(0x7FBD, 0x8000000000000000), Largest},
    {"largest * 2 overflows", Mul, Largest, Two, Infinity, Overflow},
    {"largest * (1 + ulp) rounds to infinity", Mul, Largest, X(0x3FFF, 0x8000000000000001), Infinity, Overflow},
    {"-largest * (1 + ulp) rounds to -infinity", Mul, MinusLargest, X(0x3FFF, 0x8000000000000001), MinusInfinity,
     Overflow},
    {"largest / 0.5 overflows", Div, Largest, Half, Infinity, Overflow},
    {"largest * 1 stays", Mul, Largest, One, Largest},
    // Denormals: the smallest, to normal and back, and results that round to
    // zero.
    {"denormal + denormal", Add, SmallestDenormal, SmallestDenormal, X(0x0000, 0x0000000000000002)},
    {"largest denormal + smallest: normal", Add, LargestDenormal, SmallestDenormal, SmallestNormal},
    {"smallest normal - smallest denormal: denormal", Sub, SmallestNormal, SmallestDenormal, LargestDenormal},
    {"smallest normal * 0.5", Mul, SmallestNormal, Half, X(0x0000, 0x4000000000000000)},
    {"smallest denormal * 0.5: tie rounds to zero", Mul, SmallestDenormal, Half, Zero},
    {"-smallest denormal * 0.5: -0", Mul, MinusSmallestDenormal, Half, MinusZero},
    {"smallest denormal * just over 0.5: up", Mul, SmallestDenormal, X(0x3FFE, 0x8000000000000001),
     SmallestDenormal},
    {"smallest denormal * 0.25 is zero", Mul, SmallestDenormal, X(0x3FFD, 0x8000000000000000), Zero},
    {"three denormal units * 0.5: tie up to even", Mul, X(0x0000, 0x3), Half, X(0x0000, 0x2)},
    // Distance 64 in the denormal shift: all of the significand goes below
    // the last place, and only the jammed rest tells above half from a tie.
    {"just over half the smallest denormal rounds up", Mul, X(0x0001, 0xFFFFFFFFFFFFFFFF),
     X(0x3FBE, 0x8000000000000001), SmallestDenormal},
    {"denormal * denormal is zero", Mul, SmallestDenormal, SmallestDenormal, Zero},
    {"denormal * 2^64 is normal", Mul, SmallestDenormal, X(0x403F, 0x8000000000000000),
     X(0x0002, 0x8000000000000000)},
    {"largest denormal * (1 + ulp) rounds to normal", Mul, LargestDenormal, X(0x3FFF, 0x8000000000000001),
     SmallestNormal},
    {"smallest normal / 2", Div, SmallestNormal, Two, X(0x0000, 0x4000000000000000)},
    {"smallest denormal / 2: tie rounds to zero", Div, SmallestDenormal, Two, Zero},
    {"three units / 2: tie up to even", Div, X(0x0000, 0x3), Two, X(0x0000, 0x2)},
    {"smallest denormal / 1.5 rounds up", Div, SmallestDenormal, X(0x3FFF, 0xC000000000000000), SmallestDenormal},
    {"denormal / denormal", Div, SmallestDenormal, SmallestDenormal, One},
    {"denormal / smallest normal", Div, SmallestDenormal, SmallestNormal, X(0x3FC0, 0x8000000000000000)},
    {"largest denormal / (1 - ulp) rounds to normal", Div, LargestDenormal, X(0x3FFE, 0xFFFFFFFFFFFFFFFE),
     SmallestNormal},
    // Infinities, zeros as divisors, NaNs.
    {"infinity + 1", Add, Infinity, One, Infinity},
    {"infinity - infinity is invalid", Sub, Infinity, Infinity, Indefinite, Invalid},
    {"infinity + -infinity is invalid", Add, Infinity, MinusInfinity, Indefinite, Invalid},
    {"0 * infinity is invalid", Mul, Zero, Infinity, Indefinite, Invalid},
    {"1 / 0", Div, One, Zero, Infinity, ByZero},
    {"1 / -0", Div, One, MinusZero, MinusInfinity, ByZero},
    {"0 / 0 is invalid", Div, Zero, Zero, Indefinite, Invalid},
    {"infinity / infinity is invalid", Div, Infinity, MinusInfinity, Indefinite, Invalid},
    {"a quiet NaN passes", Add, One, QuietNaN, QuietNaN},
    {"a quiet NaN subtrahend keeps its sign", Sub, One, QuietNaN, QuietNaN},
};

struct CompareCase {
  Extended a;
  Extended b;
  ExtendedOrder order;
};

inline constexpr CompareCase CompareCases[] = {
    {Zero, MinusZero, ExtendedOrder::Equal},
    {One, One, ExtendedOrder::Equal},
    {One, X(0x3FFF, 0x8000000000000001), ExtendedOrder::Less},
    {MinusOne, X(0xBFFF, 0x8000000000000001), ExtendedOrder::Greater},
    {SmallestDenormal, MinusZero, ExtendedOrder::Greater},
    {MinusSmallestDenormal, Zero, ExtendedOrder::Less},
    {LargestDenormal, SmallestNormal, ExtendedOrder::Less},
    {MinusOne, One, ExtendedOrder::Less},
    {Infinity, Largest, ExtendedOrder::Greater},
    {MinusInfinity, MinusLargest, ExtendedOrder::Less},
    {Half, One, ExtendedOrder::Less},
    {One, QuietNaN, ExtendedOrder::Unordered},
    {QuietNaN, QuietNaN, ExtendedOrder::Unordered},
    {Infinity, Infinity, ExtendedOrder::Equal},
};

struct ToDoubleCase {
  Extended value;
  std::uint64_t doubleBits;
};

inline constexpr ToDoubleCase ToDoubleCases[] = {
    {One, 0x3FF0000000000000},
    {X(0xBFFD, 0xAAAAAAAAAAAAAAAB), 0xBFD5555555555555},    // -1/3
    {X(0x3FFF, 0x8000000000000400), 0x3FF0000000000000},    // tie, stays even
    {X(0x3FFF, 0x8000000000000C00), 0x3FF0000000000002},    // tie, up to even
    {X(0x3FFF, 0x8000000000000401), 0x3FF0000000000001},    // just over a tie
    {X(0x3FFF, 0xFFFFFFFFFFFFFC00), 0x4000000000000000},    // tie carries into the exponent
    {X(0x43FE, 0xFFFFFFFFFFFFF800), 0x7FEFFFFFFFFFFFFF},    // the largest double
    {X(0x43FE, 0xFFFFFFFFFFFFFBFF), 0x7FEFFFFFFFFFFFFF},    // just below the tie above it
    {X(0x43FE, 0xFFFFFFFFFFFFFC00), 0x7FF0000000000000},    // the tie: infinity
    {X(0x43FF, 0x8000000000000000), 0x7FF0000000000000},    // 2^1024
    {X(0xC3FF, 0x8000000000000000), 0xFFF0000000000000},
    {Largest, 0x7FF0000000000000},
    {X(0x3C01, 0x8000000000000000), 0x0010000000000000},    // smallest normal double
    {X(0x3C00, 0xFFFFFFFFFFFFFFFF), 0x0010000000000000},    // rounds up into it
    {X(0x3C00, 0x8000000000000000), 0x0008000000000000},    // double denormal
    {X(0x3C00, 0xFFFFFFFFFFFFF000), 0x000FFFFFFFFFFFFF},    // largest double denormal
    {X(0x3C00, 0xFFFFFFFFFFFFF7FF), 0x000FFFFFFFFFFFFF},    // just below its tie with the smallest normal
    {X(0x3C00, 0xFFFFFFFFFFFFF800), 0x0010000000000000},    // the tie: up to the even, normal one
    // At the bottom of the double denormals, the unit in the last place is
    // 2^-1074 and the significand keeps at most one bit; below half of it
    // every bit is dropped.
    {X(0x3BCD, 0x8000000000000000), 0x0000000000000001},    // smallest double denormal
    {X(0x3BCD, 0x8000000000000001), 0x0000000000000001},    // just above it
    {X(0x3BCC, 0xFFFFFFFFFFFFFFFF), 0x0000000000000001},    // just below it, above half a unit
    {X(0x3BCD, 0xBFFFFFFFFFFFFFFF), 0x0000000000000001},    // just below 1.5 units
    {X(0x3BCD, 0xC000000000000000), 0x0000000000000002},    // 1.5 units: tie up to even
    {X(0x3BCD, 0xC000000000000001), 0x0000000000000002},    // just above 1.5 units
    {X(0x3BCE, 0xA000000000000000), 0x0000000000000002},    // 2.5 units: tie down to even
    {X(0x3BCE, 0xE000000000000000), 0x0000000000000004},    // 3.5 units: tie up to even
    {X(0x3BCC, 0x8000000000000000), 0x0000000000000000},    // half a unit: tie to zero
    {X(0x3BCC, 0x8000000000000001), 0x0000000000000001},    // just over half a unit
    {X(0x3BCB, 0xFFFFFFFFFFFFFFFF), 0x0000000000000000},    // just under half a unit
    {X(0x3BCB, 0x8000000000000000), 0x0000000000000000},    // a quarter of a unit
    {X(0xBBCB, 0xFFFFFFFFFFFFFFFF), 0x8000000000000000},    // just under minus half a unit: -0
    {X(0xBBCC, 0x8000000000000000), 0x8000000000000000},    // -0
    {X(0x8000, 0x7FFFFFFFFFFFFFFF), 0x8000000000000000},    // the largest 80-bit denormal, negative: -0
    {SmallestDenormal, 0x0000000000000000},
    {MinusZero, 0x8000000000000000},
    {Infinity, 0x7FF0000000000000},
    {MinusInfinity, 0xFFF0000000000000},
    {X(0x7FFF, 0xC000000000000000), 0x7FF8000000000000},
    {X(0xFFFF, 0xC000000000000800), 0xFFF8000000000001},    // the top of the payload stays
};

}  // namespace extended_cases
