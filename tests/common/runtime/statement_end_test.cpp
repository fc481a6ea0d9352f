// The end of a checked statement: no failure without a pending code, and
// with one the failure of exactly that statement, its code taken.

#include "statement_end.h"

#include <gtest/gtest.h>

namespace {

using namespace kit::runtime;

TEST(EndStatement, GivesNoFailureWithoutAPendingCode) {
  IoErrorCode = 0;
  EXPECT_FALSE(EndStatement(SourceUnit{0x0001}.At(0x0013)).has_value());
  EXPECT_EQ(IoErrorCode, 0);
}

TEST(EndStatement, GivesThePendingCodeAtThePlaceItIsGivenAndClearsIt) {
  const struct {
    std::uint16_t code;
    ErrorPlace place;
  } cases[] = {{2, {0x0012, 0x0014}}, {101, {0x0002, 0x001F}}, {106, {0x0012, 0x002F}}, {0x1FF, {0xFFFF, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    IoErrorCode = c.code;
    const kit::Optional<StatementFailure> failure = EndStatement(c.place);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->code, c.code);
    EXPECT_EQ(failure->place, c.place);
    EXPECT_EQ(IoErrorCode, 0) << "the code is taken into the failure";
    EXPECT_FALSE(EndStatement(c.place).has_value()) << "a failure is given once";
  }
}

}  // namespace
