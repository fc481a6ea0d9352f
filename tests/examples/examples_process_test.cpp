// The shipped examples judged by every program that judges, each held to its
// row of examples/expected.tsv: the table that scripts/check-release holds
// the released programs to as well, so the expected verdicts are written
// once. Each program is called as its row of scripts/lib/example-calls.tsv
// says, the table that the scripts call the programs by, and each result is
// compared with the bytes that the scripts' harness makes of the table's
// text (expected_results.sh, run by the build).

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "programs.h"
#include "run_process.h"

using namespace kit::test_support;

namespace {

const std::string ExamplesDirectory = KIT_EXAMPLES_DIR;
const std::string ExpectedResultsDirectory = KIT_EXPECTED_RESULTS_DIR;

struct Row {
  int line;  // in the table: the failure message names it, and the expected result is the file of that number
  std::string output;
  std::string program;
  int status;
};

// A line of a table, split at its tabs.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream cells(line);
  for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
  return fields;
}

// A field's blank-separated words.
std::vector<std::string> Words(const std::string& field) {
  std::vector<std::string> words;
  std::istringstream stream(field);
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// A program's row of example-calls.tsv (see its head).
struct Call {
  std::vector<std::string> files;
  std::vector<std::string> arguments;
  std::string input;
  std::vector<std::string> result;
};

std::map<std::string, Call> Calls() {
  std::istringstream table(ReadFile(KIT_EXAMPLE_CALLS));
  std::map<std::string, Call> calls;
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> fields = Fields(line);
    if (fields.size() != 6) throw std::invalid_argument("example-calls.tsv: not a row: " + line);
    // In the files and the arguments, "-" is none; the result's "-" is the text.
    const auto none = [](const std::string& field) { return field == "-" ? std::vector<std::string>{} : Words(field); };
    calls[fields[0]] = {none(fields[1]), none(fields[2]), fields[3], Words(fields[4])};
  }
  return calls;
}

// A word of a call, with OUTPUT standing for the output's name.
std::string Word(const std::string& word, const std::string& output) { return word == "OUTPUT" ? output : word; }

std::vector<Row> ExpectedTable() {
  std::istringstream table(ReadFile(ExamplesDirectory + "/expected.tsv"));
  std::vector<Row> rows;
  int number = 0;
  for (std::string line; std::getline(table, line);) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> fields = Fields(line);
    if (fields.size() != 4 || fields[2].empty() || fields[2].find_first_not_of("0123456789") != std::string::npos) {
      throw std::invalid_argument("expected.tsv, line " + std::to_string(number) + ": not a row: " + line);
    }
    rows.push_back({number, fields[0], fields[1], std::stoi(fields[2])});
  }
  return rows;
}

std::set<std::string> JudgingPrograms() {
  std::istringstream words(KIT_JUDGING_PROGRAMS);
  std::set<std::string> programs;
  for (std::string word; words >> word;) programs.insert(word);
  return programs;
}

TEST(Examples, TheTableHasOneRowForEveryOutputAndEveryProgram) {
  std::set<std::pair<std::string, std::string>> expected;
  for (const auto& entry : std::filesystem::directory_iterator(ExamplesDirectory)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("output-", 0) != 0) continue;
    for (const std::string& program : JudgingPrograms()) expected.insert({name, program});
  }
  ASSERT_FALSE(expected.empty()) << "no example outputs in " << ExamplesDirectory;
  using Pairs = std::multiset<std::pair<std::string, std::string>>;
  Pairs listed;
  for (const Row& row : ExpectedTable()) listed.insert({row.output, row.program});
  EXPECT_EQ(listed, Pairs(expected.begin(), expected.end()));
}

// The answer that `output` is judged against: answer-NAME.txt beside an
// output-NAME.txt, or else the examples' answer.txt.
std::string AnswerOf(const std::string& output) {
  const std::string own = "answer-" + output.substr(std::string("output-").size());
  return FileExists(ExamplesDirectory + "/" + own) ? own : "answer.txt";
}

// Runs `row`'s program on its output in `dir`, which holds the three files,
// as `call` says; gives what the row calls its result.
std::string Judge(const TemporaryDirectory& dir, const Row& row, const Call& call, int& status) {
  ProcessOptions options;
  options.workingDirectory = dir.path();
  options.standardErrorPath = dir / "stderr.txt";
  for (const std::string& file : call.files) {
    const std::size_t equals = file.find('=');
    if (!file.empty() && file.back() == '/') {
      std::filesystem::create_directory(dir / file);
    } else if (equals == std::string::npos) {
      throw std::invalid_argument("example-calls.tsv: " + row.program + ": not a file: " + file);
    } else {
      const std::string from = file.substr(equals + 1);
      WriteFile(dir / file.substr(0, equals), from.empty() ? "" : ReadFile(dir / Word(from, row.output)));
    }
  }
  std::vector<std::string> arguments;
  for (const std::string& word : call.arguments) arguments.push_back(Word(word, row.output));
  if (call.input != "-") options.standardInput = ReadFile(dir / Word(call.input, row.output));
  const ProcessResult run = RunProcess(ProgramCommand(row.program, arguments), options);
  status = run.exitStatus;
  // Each place but the last is taken when it is there; the last in any case.
  for (std::size_t i = 0; i < call.result.size(); ++i) {
    const std::string& place = call.result[i];
    const bool last = i + 1 == call.result.size();
    if (place == "-") return "-";
    if (place == "stdout" || place == "stdout-line" || place == "stderr" || place == "stderr-line") {
      const std::string stream = place.rfind("stdout", 0) == 0 ? run.output : ReadFile(dir / "stderr.txt");
      if (stream.empty() && !last) continue;
      const bool firstLine = place.find("-line") != std::string::npos;
      return firstLine ? stream.substr(0, stream.find('\n') + 1) : stream;
    }
    if (FileExists(dir / place)) return ReadFile(dir / place);
    if (last) return "";
  }
  throw std::invalid_argument("example-calls.tsv: " + row.program + " has no result");
}

TEST(Examples, EveryProgramJudgesEveryOutputAsTheTableSays) {
  const std::map<std::string, Call> calls = Calls();
  for (const Row& row : ExpectedTable()) {
    SCOPED_TRACE("expected.tsv, line " + std::to_string(row.line) + ": " + row.program + " on " + row.output);
    TemporaryDirectory dir;
    for (const std::string& name : {std::string("input.txt"), row.output}) {
      ASSERT_TRUE(FileExists(ExamplesDirectory + "/" + name)) << name << " is not among the examples";
      WriteFile(dir / name, ReadFile(ExamplesDirectory + "/" + name));
    }
    WriteFile(dir / "answer.txt", ReadFile(ExamplesDirectory + "/" + AnswerOf(row.output)));
    const auto call = calls.find(row.program);
    ASSERT_NE(call, calls.end()) << row.program << " has no row in example-calls.tsv";
    int status = -1;
    const std::string result = Judge(dir, row, call->second, status);
    EXPECT_EQ(status, row.status);
    EXPECT_EQ(result, ReadFile(ExpectedResultsDirectory + "/" + std::to_string(row.line)));
  }
}

}  // namespace
