// The shipped examples judged by every program that judges, each held to its
// row of examples/expected.tsv: the table that scripts/check-release holds
// the released programs to as well, so the expected verdicts are written
// once.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "programs.h"
#include "run_process.h"

namespace {

const std::string ExamplesDirectory = KIT_EXAMPLES_DIR;

struct Row {
  int line;  // in the table, for the failure message
  std::string output;
  std::string program;
  int status;
  std::string result;  // "-": the status is all
};

// The table's text with \r, \n and \\ turned into their bytes.
std::string Unescaped(const std::string& text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      bytes += text[i];
      continue;
    }
    const char escaped = i + 1 < text.size() ? text[++i] : '\0';
    if (escaped == 'r') bytes += '\r';
    else if (escaped == 'n') bytes += '\n';
    else if (escaped == '\\') bytes += '\\';
    else throw std::invalid_argument("unknown escape in `" + text + "`");
  }
  return bytes;
}

// UTF-8 text of ASCII and Russian letters as code page 866 bytes, the
// encoding of the checker's result file: А to п are 80h to AFh, р to я E0h
// to EFh, Ё and ё F0h and F1h.
std::string CodePage866(const std::string& utf8) {
  std::string bytes;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      bytes += utf8[i++];
      continue;
    }
    if ((lead & 0xE0) != 0xC0 || i + 1 >= utf8.size()) throw std::invalid_argument("not a Russian letter: " + utf8);
    const unsigned letter = (lead & 0x1Fu) << 6 | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
    i += 2;
    unsigned byte = 0;
    if (letter >= 0x410 && letter <= 0x43F) byte = 0x80 + (letter - 0x410);
    else if (letter >= 0x440 && letter <= 0x44F) byte = 0xE0 + (letter - 0x440);
    else if (letter == 0x401) byte = 0xF0;
    else if (letter == 0x451) byte = 0xF1;
    else throw std::invalid_argument("not a Russian letter: " + utf8);
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

std::vector<Row> ExpectedTable() {
  std::istringstream table(ReadFile(ExamplesDirectory + "/expected.tsv"));
  std::vector<Row> rows;
  int number = 0;
  for (std::string line; std::getline(table, line);) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
    if (fields.size() != 4 || fields[2].empty() || fields[2].find_first_not_of("0123456789") != std::string::npos) {
      throw std::invalid_argument("expected.tsv, line " + std::to_string(number) + ": not a row: " + line);
    }
    rows.push_back({number, fields[0], fields[1], std::stoi(fields[2]), fields[3]});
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
// as its test system calls it; gives what the row calls its result.
std::string Judge(const TemporaryDirectory& dir, const Row& row, int& status) {
  ProcessOptions options;
  options.workingDirectory = dir.path();
  options.standardErrorPath = dir / "stderr.txt";
  std::vector<std::string> arguments{"input.txt", "answer.txt", row.output};
  if (row.program == "checker") arguments.push_back("10");
  if (row.program == "checker-testlib" || row.program == "checker-ejudge") {
    arguments = {"input.txt", row.output, "answer.txt"};
  }
  if (row.program == "checker-clics") {
    std::filesystem::create_directory(dir / "feedback");
    arguments = {"input.txt", "answer.txt", "feedback"};
    options.standardInput = ReadFile(dir / row.output);
  }
  if (row.program == "checker-sio2" || row.program == "checker-dmoj" || row.program == "checker-uoj" ||
      row.program == "checker-hoj") {
    arguments = {"input.txt", row.output, "answer.txt"};
  }
  if (row.program == "checker-boca") arguments = {row.output, "answer.txt", "input.txt"};
  if (row.program == "checker-lemon") arguments = {"input.txt", row.output, "answer.txt", "10", "score.txt", "message.txt"};
  if (row.program == "checker-syzoj") {
    WriteFile(dir / "input", ReadFile(dir / "input.txt"));
    WriteFile(dir / "answer", ReadFile(dir / "answer.txt"));
    WriteFile(dir / "user_out", ReadFile(dir / row.output));
    WriteFile(dir / "code", "");
    arguments = {};
  }
  const ProcessResult run = RunProcess(ProgramCommand(row.program, arguments), options);
  status = run.exitStatus;
  if (row.program == "checker") {
    return FileExists(dir / "$RESULT$.TXT") ? ReadFile(dir / "$RESULT$.TXT") : run.output;
  }
  if (row.program == "checker-cms" || row.program == "checker-syzoj") return run.output.empty() ? "-" : run.output;
  if (row.program == "checker-sio2" || row.program == "checker-judgels") return run.output.empty() ? "-" : run.output.substr(0, run.output.find('\n') + 1);
  if (row.program == "checker-lemon") return ReadFile(dir / "score.txt");
  return "-";
}

TEST(Examples, EveryProgramJudgesEveryOutputAsTheTableSays) {
  for (const Row& row : ExpectedTable()) {
    SCOPED_TRACE("expected.tsv, line " + std::to_string(row.line) + ": " + row.program + " on " + row.output);
    TemporaryDirectory dir;
    for (const std::string& name : {std::string("input.txt"), row.output}) {
      ASSERT_TRUE(FileExists(ExamplesDirectory + "/" + name)) << name << " is not among the examples";
      WriteFile(dir / name, ReadFile(ExamplesDirectory + "/" + name));
    }
    WriteFile(dir / "answer.txt", ReadFile(ExamplesDirectory + "/" + AnswerOf(row.output)));
    int status = -1;
    const std::string result = Judge(dir, row, status);
    EXPECT_EQ(status, row.status);
    const std::string expected = row.program == "checker" ? CodePage866(Unescaped(row.result)) : Unescaped(row.result);
    EXPECT_EQ(result, expected);
  }
}

}  // namespace
