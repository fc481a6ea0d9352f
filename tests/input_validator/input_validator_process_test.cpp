// The input validator as the Kattis tools run it: the input on standard
// input, flags after the name, 42 or 43 as the verdict; held on every row of
// one table to the jury checks of checker-testlib, which says whether the
// same file is a fault of the input.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "programs.h"
#include "run_process.h"

using namespace kit::test_support;

namespace {

// What testlib's checker writes before the message of a fault of the input
// file, which names the file by its argument.
const std::string InputFault = "FAIL the input file `in.txt`";

// For each row the validator says valid exactly when checker-testlib, with an
// empty answer and an empty output, reaches a verdict or a failure that is
// not the input file's; and where it is the input file's, the validator gives
// the same message, with the file named as standard input. `valid` holds the
// row to what the programs are meant to take, so that a fault shared by both
// programs shows too.
TEST(InputValidatorProcess, ValidExactlyWhereTheJuryChecksTakeTheInput) {
  const struct {
    const char* what;
    std::string input;
    bool valid;
  } rows[] = {
      {"the examples' input", ReadFile(std::string(KIT_EXAMPLES_DIR) + "/input.txt"), true},
      {"the generated test's first line", "1 0 999\r\n", true},
      {"LF line ends", "1 0 3\n5 1 1\n", true},
      {"CR LF line ends", "1 0 3\r\n5 1 1\r\n", true},
      {"a byte-order mark at the start", "\xEF\xBB\xBF" "1 0 3\n", true},
      {"a byte-order mark before the count", "1 0 \xEF\xBB\xBF" "3\n", false},
      {"two numbers only", "1 0\n", false},
      {"an empty file", "", false},
      {"blanks only", " \t\r\n\n  \n", false},
      {"a negative count", "1 0 -5\n", false},
      {"a count of 0", "1 0 0\n", true},
      {"a count of 2147483647", "1 0 2147483647\n", true},
      {"a count of 2147483648", "1 0 2147483648\n", false},
      {"a word for the first number", "one 0 3\n", false},
      {"1.0 for the count", "1 0 1.0\n", false},
      {"1Ah before the third number", "1 0 \x1a" "3\n", false},
      {"junk after the third number", "1 0 3 junk\n\x01\xff more\n", true},
      {"the numbers on separate lines", "1\n\n0\r\n3\n", true},
      {"a negative count on the third line", "1\n0\n-1\n", false},
  };
  TemporaryDirectory dir;
  WriteFile(dir / "ans.txt", "");
  WriteFile(dir / "out.txt", "");
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    WriteFile(dir / "in.txt", row.input);
    const Ran testlib = RunProgram(dir, "checker-testlib", {"in.txt", "out.txt", "ans.txt"});
    const bool inputFault = testlib.standardError.rfind(InputFault, 0) == 0;
    EXPECT_EQ(!inputFault, row.valid) << testlib.standardError;
    // A verdict, or the answer file's failure: it is empty.
    if (!inputFault) {
      EXPECT_TRUE(testlib.status == 0 || testlib.status == 3) << testlib.standardError;
    }

    const Ran validator = RunProgram(dir, "input-validator", {}, row.input);
    EXPECT_EQ(validator.standardOutput, "");
    if (inputFault) {
      EXPECT_EQ(validator.status, 43);
      EXPECT_EQ(validator.standardError, "invalid input: the input file `standard input`" +
                                             testlib.standardError.substr(InputFault.size()));
    } else {
      EXPECT_EQ(validator.status, 42) << validator.standardError;
      EXPECT_EQ(validator.standardError.rfind("valid input: the hour count is ", 0), 0u) << validator.standardError;
    }
  }
}

// The messages themselves, as a judge reads them: the line of the fault and
// what is wrong there, and for a valid input its hour count.
TEST(InputValidatorProcess, TheReasonIsOneLineThatSaysWhatAndWhere) {
  TemporaryDirectory dir;
  const struct {
    std::string input;
    int status;
    const char* message;
  } cases[] = {
      {"1 0\r\n", 43,
       "invalid input: the input file `standard input` on line 2: the file ends before its third number, the hour "
       "count\n"},
      {"1 0\n\n-7\n", 43, "invalid input: the input file `standard input` on line 3: the hour count `-7` is negative\n"},
      {"1 0 \xEF\xBB\xBF" "3\n", 43,
       "invalid input: the input file `standard input` on line 1: `\\xEF\\xBB\\xBF3` is no valid number\n"},
      {"\xEF\xBB\xBF" "1 0 999\r\n", 42, "valid input: the hour count is 999\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const Ran run = RunProgram(dir, "input-validator", {}, c.input);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.standardError, c.message);
  }
}

// The generator's test is valid, by its first line, given as the Kattis
// tools give it, from the file, which the validator leaves unread after that
// line; the problem's input_validator_flags come as arguments and change
// nothing.
TEST(InputValidatorProcess, TheGeneratedTestIsValidWhateverTheFlags) {
  TemporaryDirectory dir;
  ASSERT_EQ(RunProcess(ProgramCommand("generator"), OutputTo(dir / "test.in")).exitStatus, 0);
  for (const std::vector<std::string>& flags :
       {std::vector<std::string>{}, {"--strict"}, {"a", "b", "c"}, {"--help", "x"}, {"--version", "--help"}}) {
    SCOPED_TRACE(flags.empty() ? std::string("no flags") : flags[0]);
    ProcessOptions options;
    options.standardInputPath = dir / "test.in";
    options.standardErrorPath = dir / "stderr.txt";
    const ProcessResult run = RunProcess(ProgramCommand("input-validator", flags), options);
    EXPECT_EQ(run.exitStatus, 42);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(ReadFile(dir / "stderr.txt"), "valid input: the hour count is 999\n");
    EXPECT_EQ(RunProgram(dir, "input-validator", flags, "1 0\n").status, 43);
  }
}

TEST(InputValidatorProcess, HelpAndVersion) {
  TemporaryDirectory dir;
  Ran run = RunProgram(dir, "input-validator", {"--help"}, "1 0\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.standardOutput.rfind("usage: input-validator ", 0), 0u) << run.standardOutput;
  EXPECT_EQ(run.standardError, "");
  run = RunProgram(dir, "input-validator", {"--version"}, "1 0\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.standardOutput, "input-validator 1.0.0\n");
  EXPECT_EQ(run.standardError, "");
}

}  // namespace
