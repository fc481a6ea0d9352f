// The C runtime's rule for taking separate arguments out of one command
// line, as a test system on Windows quotes for it.

#include "separate_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace kit::host;

TEST(SeparateArguments, FollowTheCRuntimesRule) {
  const struct {
    const char* line;
    std::vector<std::string> arguments;
  } cases[] = {
      {"checker-testlib.exe in.txt out.txt ans.txt", {"in.txt", "out.txt", "ans.txt"}},
      {"prog", {}},
      {"prog   \t ", {}},
      {"prog\ta\t\tb ", {"a", "b"}},
      // The program's name: to a blank outside quotes, its backslashes as
      // they are.
      {"\"C:\\Judge Files\\check.exe\" x", {"x"}},
      {"\"C:\\Judge Files\\\"x y", {"y"}},
      {"C:\\judge\\check.exe\\\" x", {}},
      // Quotes group, and vanish; an empty pair is an empty argument.
      {"p \"C:\\Judge Files\\01\" ans", {"C:\\Judge Files\\01", "ans"}},
      {"p a\" b \"c", {"a b c"}},
      {"p \"\" x", {"", "x"}},
      {"p \"unclosed  text", {"unclosed  text"}},
      // Backslashes are themselves, except before a quote: halved, and an
      // odd one makes the quote a plain character.
      {"p C:\\tests\\ \\\\server\\share", {"C:\\tests\\", "\\\\server\\share"}},
      {"p \"C:\\feedback\\\\\" next", {"C:\\feedback\\", "next"}},
      {"p a\\\"b", {"a\"b"}},
      {"p a\\\\\\\"b", {"a\\\"b"}},
      {"p \"a\\\\\\\" b\"", {"a\\\" b"}},
      // A doubled quote inside quotes is one quote, and the quoting goes on.
      {"p \"a\"\"b c\" d", {"a\"b c", "d"}},
      // Every other byte, UTF-8 included, passes as it is.
      {"p вход.txt \"入力 ファイル.txt\"", {"вход.txt", "入力 ファイル.txt"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SeparateArguments(c.line), c.arguments) << c.line;
  }
}

}  // namespace
