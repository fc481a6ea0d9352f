// The end of a checked statement: no failure without a pending code, and
// with one the failure of exactly that statement, its code taken.

#include "statement_end.h"

#include <gtest/gtest.h>

#include "fake_host.h"
#include "host_codes.h"
#include "text_writer.h"

namespace {

using namespace kit::host;
using namespace kit::runtime;
using namespace kit::test_support;

TEST(EndStatement, GivesNoFailureWithoutAPendingCode) {
  IoErrorCode = 0;
  EXPECT_FALSE(EndStatement(SourceUnit{0x0001}.At(0x0013)).has_value());
  EXPECT_EQ(IoErrorCode, 0);
}

// Each statement ends in its own check: a failure is the statement's whose
// operation failed, with that operation's code, though the statement goes on
// to other operations; the next statement starts with nothing pending and
// meets its own failures.
TEST(EndStatement, GivesTheFailureOfTheStatementWhoseOperationFailed) {
  FakeHost host;
  host.directories.insert("folder");
  constexpr SourceUnit Unit{0x0002};
  kit::text::TextWriter writer("folder");
  writer.Open();
  writer.WriteString("lost");
  writer.EndWriteLine();
  const kit::Optional<StatementFailure> opened = EndStatement(Unit.At(0x001F));
  ASSERT_TRUE(opened.has_value());
  EXPECT_EQ(opened->code, CodeAccessDenied) << "the refused open's code, not the writes' after it";
  EXPECT_EQ(opened->place, Unit.At(0x001F));
  EXPECT_FALSE(EndStatement(Unit.At(0x0020)).has_value()) << "a statement with no operation fails not";
  writer.WriteString("lost");
  const kit::Optional<StatementFailure> written = EndStatement(Unit.At(0x0021));
  ASSERT_TRUE(written.has_value());
  EXPECT_EQ(written->code, CodeNotOpenForOutput) << "the next statement meets its own failure";
  EXPECT_EQ(written->place, Unit.At(0x0021));
  EXPECT_TRUE(host.CallsOf(HostCallKind::Write).empty());
}

}  // namespace
