// The pending code: taking it, and setting it aside for operations whose
// failures change no decision.

#include "io_error.h"

#include <gtest/gtest.h>

namespace {

using namespace kit::runtime;

TEST(TakeIoErrorCode, GivesTheCodeAndClearsIt) {
  IoErrorCode = 2;
  EXPECT_EQ(TakeIoErrorCode(), 2);
  EXPECT_EQ(IoErrorCode, 0);
  EXPECT_EQ(TakeIoErrorCode(), 0);
}

// Under the guard the operations run as if nothing were pending; what they
// meet is seen, then dropped, and the earlier code is pending again.
TEST(PendingCodeGuard, SetsTheCodeAsideAndRestoresItOverWhatAroseMeanwhile) {
  const struct {
    std::uint16_t before;
    std::uint16_t arising;
  } cases[] = {{0, 0}, {0, 162}, {106, 0}, {106, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.before) + " then " + std::to_string(c.arising));
    IoErrorCode = c.before;
    {
      const PendingCodeGuard guard;
      EXPECT_EQ(IoErrorCode, 0);
      EXPECT_TRUE(MayProceed(true, 103));
      if (c.arising != 0) SetIoError(c.arising);
      EXPECT_EQ(guard.Arisen(), c.arising);
    }
    EXPECT_EQ(IoErrorCode, c.before);
  }
  IoErrorCode = 0;
}

}  // namespace
