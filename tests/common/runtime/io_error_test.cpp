// The pending code: taking it, and setting it aside for operations whose
// failures change no decision.

#include "io_error.h"

#include <gtest/gtest.h>

#include "fake_host.h"
#include "file_binding.h"
#include "host_codes.h"

namespace {

using namespace kit::host;
using namespace kit::runtime;
using namespace kit::test_support;

// A failure's code stays pending through the operations after it, which do
// nothing and so leave the first failure's code, until it is taken: then it
// is given once, and the operations go on again.
TEST(TakeIoErrorCode, GivesTheFirstFailureOnceAndLetsTheOperationsGoOn) {
  FakeHost host;
  FileBinding missing("missing");
  missing.OpenForReading();
  EXPECT_FALSE(MayProceed(false, CodeFileNotOpen)) << "an operation on the closed file, after the failure";
  EXPECT_EQ(TakeIoErrorCode(), CodeNoSuchFile) << "the open's code, not the later operation's";
  EXPECT_EQ(TakeIoErrorCode(), 0) << "given once";
  EXPECT_FALSE(MayProceed(false, CodeFileNotOpen));
  EXPECT_EQ(TakeIoErrorCode(), CodeFileNotOpen) << "with nothing pending, the operation meets its own failure";
  EXPECT_TRUE(MayProceed(true, CodeFileNotOpen));
  EXPECT_EQ(IoErrorCode, 0);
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
