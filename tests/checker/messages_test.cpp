// The checker's messages are the code page 866 bytes of their Russian text,
// as the system's own converter gives them.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "messages.h"
#include "run_process.h"

using namespace kit::test_support;

namespace {

using namespace kit::checker;

TEST(CheckerProcess, MessagesAreTheirCodePage866Bytes) {
  const std::pair<kit::TextView, const char*> messages[] = {
      {ExtraInformationInLine, "Лишняя информация в строке"},
      {HourNumberingError, "Ошибка при нумерации часов"},
      {WrongLoad, "Неверная нагрузка"},
      {ExtraInformationInOutput, "Лишняя информация в выходном файле"},
  };
  for (const auto& [bytes, text] : messages) {
    ProcessOptions options;
    options.standardInput = text;
    const ProcessResult converted = RunProcess({"iconv", "-f", "UTF-8", "-t", "CP866"}, options);
    ASSERT_EQ(converted.exitStatus, 0);
    EXPECT_EQ(converted.output, bytes) << text;
  }
}

}  // namespace
