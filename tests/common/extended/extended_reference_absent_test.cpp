// Where the target has no x87 unit, the software arithmetic has no reference
// to be compared with bit for bit; its own boundary tables still run. This
// test stands in for the comparison, so that its absence shows in every run
// instead of passing unseen.

#include <gtest/gtest.h>

TEST(ExtendedReferenceTest, NeedsTheX87Unit) {
  GTEST_SKIP() << "no x87 unit on this target: the comparison with it runs on x86-64 builds only";
}
