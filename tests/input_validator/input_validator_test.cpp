// The input validator on the in-memory host: it reads standard input with
// the very reads that the protocol programs make of their input file, and a
// failure to read is its own, never the input's.

#include "validate_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_host.h"
#include "host_codes.h"
#include "judge_files.h"
#include "protocols.h"

using namespace kit::test_support;

namespace {

using namespace kit::host;
using namespace kit::protocols;
using namespace kit::input_validator;

// What each read of standard input asked for, in order.
std::vector<std::size_t> ReadsOfStandardInput(const FakeHost& host) {
  std::vector<std::size_t> reads;
  for (const HostCall& call : host.CallsOf(HostCallKind::Read)) {
    if (call.handle == StandardInputHandle) reads.push_back(call.count);
  }
  return reads;
}

// Small reads, so that a mark or a token split across them shows.
TEST(InputValidator, ReadsStandardInputAsTheProtocolProgramsReadTheInputFile) {
  const std::string inputs[] = {
      "1 0 3\r\n", "\xEF\xBB\xBF" "1 0\n\n3 junk\n", "1 0", "1 x 3\n", "  1\t0 -4\n", std::string(300, ' ') + "1 0 2",
  };
  for (const std::string& input : inputs) {
    SCOPED_TRACE(input);
    std::vector<std::size_t> judged;
    {
      FakeHost host;
      host.readChunk = 2;
      host.files = {{"in", input}, {"ans", ""}, {"out", ""}};
      host.inject = [&host, &judged](const HostCall& call) -> std::optional<HostOutcome> {
        if (call.kind == HostCallKind::Read && host.NameOf(call.handle) == "in") judged.push_back(call.count);
        return std::nullopt;
      };
      (void)JudgeFiles({"in", "ans", "out"}, {"in", "ans", "out"}, protocol_rows::PlainWords);
    }
    FakeHost host;
    host.readChunk = 2;
    host.standardInput = input;
    (void)ValidateInput({});
    EXPECT_EQ(ReadsOfStandardInput(host), judged);
    EXPECT_FALSE(judged.empty());
    EXPECT_EQ(host.OpenHandleCount(), 0u);
  }
}

TEST(InputValidator, AFailedReadIsTheValidatorsFailure) {
  FakeHost host;
  host.standardInput = "1 0 3\n";
  host.inject = [](const HostCall& call) -> std::optional<HostOutcome> {
    if (call.kind == HostCallKind::Read && call.handle == StandardInputHandle) return HostOutcome{0, CodeDeviceFailure};
    return std::nullopt;
  };
  EXPECT_EQ(ValidateInput({}), ValidatorFailure);
  EXPECT_EQ(host.standardError,
            "input validator failure: the input file `standard input` on line 1: device error (code 162)\n");
  EXPECT_EQ(host.standardOutput, "");

  host.inject = nullptr;
  host.Reset();
  EXPECT_EQ(ValidateInput({}), ValidInput);
}

}  // namespace
