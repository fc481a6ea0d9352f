// The wide-integer primitives: hand-worked rows, then the identity that ties
// the three together, (a * b + r) / a = b remainder r for every r below a,
// over random words drawn towards the carries and the long division's
// corrections. Where the compiler has a 128-bit type, the standard C++ path
// must also give the very words of the fast one.

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "wide_integer.h"

namespace {

using namespace kit::extended;

constexpr std::uint64_t AllOnes = 0xFFFFFFFFFFFFFFFF;

std::string Shown(WideInteger value) {
  char text[48];
  std::snprintf(text, sizeof text, "%016" PRIX64 "'%016" PRIX64, value.high, value.low);
  return text;
}

std::string Shown(WideQuotient value) {
  char text[48];
  std::snprintf(text, sizeof text, "q %016" PRIX64 " r %016" PRIX64, value.quotient, value.remainder);
  return text;
}

TEST(WideIntegerTest, HandWorkedRows) {
  const struct {
    std::uint64_t a;
    std::uint64_t b;
    WideInteger product;
  } products[] = {
      {0, AllOnes, {0, 0}},
      {AllOnes, AllOnes, {AllOnes - 1, 1}},             // (2^64 - 1)^2 = 2^128 - 2^65 + 1
      {std::uint64_t{1} << 32, std::uint64_t{1} << 32, {1, 0}},
      {0xFFFFFFFF, 0xFFFFFFFF, {0, 0xFFFFFFFE00000001}},  // no carry out of the low word
      {0x8000000000000000, 3, {1, 0x8000000000000000}},
  };
  for (const auto& row : products) {
    EXPECT_EQ(Shown(WideProduct(row.a, row.b)), Shown(row.product)) << row.a << " * " << row.b;
    EXPECT_EQ(Shown(portable_wide::WideProduct(row.a, row.b)), Shown(row.product)) << row.a << " * " << row.b;
  }

  const struct {
    WideInteger dividend;
    std::uint64_t divisor;
    WideQuotient quotient;
  } quotients[] = {
      {{0x7FFFFFFFFFFFFFFF, AllOnes}, 0x8000000000000000, {AllOnes, 0x7FFFFFFFFFFFFFFF}},  // 2^127 - 1
      {{0, 7}, 2, {3, 1}},
      {{1, 0}, 3, {0x5555555555555555, 1}},  // a divisor with leading zeros
      {{AllOnes - 1, AllOnes}, AllOnes, {AllOnes, AllOnes - 1}},
      // The reciprocal of 10 shifted up to its top bit, as a prepared
      // divisor holds it: floor((2^128 - 1) / (10 * 2^60)) - 2^64.
      {{~0xA000000000000000, AllOnes}, 0xA000000000000000, {0x9999999999999999, 0x5FFFFFFFFFFFFFFF}},
  };
  for (const auto& row : quotients) {
    EXPECT_EQ(Shown(WideDivide(row.dividend, row.divisor)), Shown(row.quotient)) << Shown(row.dividend);
    EXPECT_EQ(Shown(portable_wide::WideDivide(row.dividend, row.divisor)), Shown(row.quotient))
        << Shown(row.dividend);
  }

  const struct {
    std::uint64_t a;
    std::uint64_t b;
    WideInteger addend;
    WideInteger sum;
  } sums[] = {
      {1, AllOnes, {2, 1}, {3, 0}},                          // a carry out of the low word
      {AllOnes, AllOnes, {1, AllOnes - 1}, {AllOnes, AllOnes}},
      {AllOnes, AllOnes, {1, AllOnes}, {0, 0}},              // modulo 2^128
      {0, 0, {1, AllOnes}, {1, AllOnes}},
  };
  for (const auto& row : sums) {
    EXPECT_EQ(Shown(WideProductSum(row.a, row.b, row.addend)), Shown(row.sum)) << row.a << " * " << row.b;
    EXPECT_EQ(Shown(portable_wide::WideProductSum(row.a, row.b, row.addend)), Shown(row.sum))
        << row.a << " * " << row.b;
  }
}

// Words of every size, and the patterns where a carry runs through a whole
// half or a long division's digit estimate is too large: all ones, a lone
// top bit with a little below it, halves of ones.
class WordSource {
 public:
  std::uint64_t Next() {
    switch (random_() % 8) {
      case 0: return AllOnes - random_() % 4;
      case 1: return 0x8000000000000000 | random_() % 4;
      case 2: return (0xFFFFFFFF00000000 | random_() % 4) >> random_() % 64;
      case 3: return random_() >> random_() % 64;
      case 4: return random_() & 0xFFFFFFFF00000000;
      default: return random_();
    }
  }

 private:
  std::mt19937_64 random_{0x3128};
};

// Both paths, checked by each other's identity and, where there are two, by
// each other's words.
template <typename Product, typename ProductSum, typename Division>
void ExpectTheIdentity(const char* path, Product product, ProductSum productSum, Division divide) {
  WordSource words;
  int failures = 0;
  for (int i = 0; i < 400000 && failures < 10; ++i) {
    std::uint64_t a = words.Next();
    if (a == 0) a = 1;
    const std::uint64_t b = words.Next();
    const std::uint64_t r = words.Next() % a;
    const WideInteger ab = product(a, b);
    const WideInteger dividend = productSum(a, b, WideInteger{0, r});
    const WideQuotient quotient = divide(dividend, a);
    const bool holds = ab.low == a * b && dividend.high == ab.high + (dividend.low < ab.low ? 1 : 0) &&
                       dividend.low == ab.low + r && quotient.quotient == b && quotient.remainder == r;
    if (!holds) {
      ADD_FAILURE() << path << ": a " << a << " b " << b << " r " << r << ": a * b " << Shown(ab) << ", "
                    << Shown(dividend) << " / a " << Shown(quotient);
      ++failures;
    }
  }
}

TEST(WideIntegerTest, ProductSumAndQuotientAgreeOnBothPaths) {
  ExpectTheIdentity("portable", portable_wide::WideProduct, portable_wide::WideProductSum, portable_wide::WideDivide);
  ExpectTheIdentity("chosen", WideProduct, WideProductSum, WideDivide);
}

TEST(WideIntegerTest, BothPathsGiveTheSameWords) {
  if (!WideIntegerIsNative()) GTEST_SKIP() << "this compiler has no 128-bit type: the standard path is the only one";
  WordSource words;
  int failures = 0;
  for (int i = 0; i < 400000 && failures < 10; ++i) {
    const std::uint64_t a = words.Next();
    const std::uint64_t b = words.Next();
    const WideInteger wide{words.Next(), words.Next()};
    if (Shown(WideProduct(a, b)) != Shown(portable_wide::WideProduct(a, b)) ||
        Shown(WideProductSum(a, b, wide)) != Shown(portable_wide::WideProductSum(a, b, wide))) {
      ADD_FAILURE() << "a " << a << " b " << b;
      ++failures;
    }
    if (a > wide.high && Shown(WideDivide(wide, a)) != Shown(portable_wide::WideDivide(wide, a))) {
      ADD_FAILURE() << Shown(wide) << " / " << a;
      ++failures;
    }
  }
}

}  // namespace
