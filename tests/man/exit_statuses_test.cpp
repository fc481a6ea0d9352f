// The exit statuses that each protocol program's manual page lists are the
// ones its row gives: a judge reads the page to set up the test system, so a
// page that lists a status the program never gives, misses one it gives, or
// tells a status's meaning as another ruling's, sets the system up wrong.
// Every page of a protocol program (man/checker-*.1) is held to its row, and
// every row has a page.
//
// A page's EXIT STATUS section is a list of `.TP` entries whose tag is
// `.B <status>`; the paragraph of a status names each ruling that ends with
// it ("accepted", "wrong answer", "presentation error", "judge failure"),
// or says "verdict" where every verdict ends with it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "protocols.h"
#include "run_process.h"

using namespace kit::test_support;

namespace {

using kit::protocols::Protocol;
using kit::protocols::Protocols;

const std::string ManualDirectory = KIT_MANUAL_DIR;

std::string Lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The page's EXIT STATUS entries: each status with its paragraph, in
// lower case; a tag that is not `.B <number>` is kept under -1 with the tag
// as its text, so that the test names it.
std::multimap<int, std::string> ListedStatuses(const std::string& page) {
  std::multimap<int, std::string> listed;
  std::istringstream lines(page);
  bool inside = false;
  bool tagNext = false;
  std::multimap<int, std::string>::iterator current = listed.end();
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(".SH", 0) == 0) {
      inside = line == ".SH EXIT STATUS" || line == ".SH \"EXIT STATUS\"";
      current = listed.end();
      continue;
    }
    if (!inside) continue;
    if (line == ".TP") {
      tagNext = true;
      current = listed.end();
      continue;
    }
    if (tagNext) {
      tagNext = false;
      const std::string number = line.rfind(".B ", 0) == 0 ? line.substr(3) : "";
      if (!number.empty() && number.size() <= 3 && number.find_first_not_of("0123456789") == std::string::npos) {
        current = listed.insert({std::stoi(number), ""});
      } else {
        listed.insert({-1, line});
      }
      continue;
    }
    if (current != listed.end()) {
      current->second.push_back(' ');
      current->second.append(Lowered(line));
    }
  }
  return listed;
}

const Protocol* RowNamed(const std::string& name) {
  for (const Protocol& row : Protocols) {
    if (std::string(row.name.data(), row.name.size()) == name) return &row;
  }
  return nullptr;
}

std::string PageOf(const std::string& program) { return ManualDirectory + "/" + program + ".1"; }

// The words that a status's paragraph must hold, from the rulings that end
// with it.
std::vector<std::string> WordsFor(const Protocol& row, int status) {
  const auto& statuses = row.statuses;
  const bool accepted = statuses.accepted == status;
  const bool wrongAnswer = statuses.wrongAnswer == status;
  const bool presentationError = statuses.presentationError == status;
  std::vector<std::string> words;
  if (accepted && wrongAnswer && presentationError) {
    words.push_back("verdict");
  } else {
    if (accepted) words.push_back("accepted");
    if (wrongAnswer) words.push_back("wrong answer");
    if (presentationError) words.push_back("presentation error");
  }
  if (statuses.judgeFailure == status) words.push_back("judge failure");
  return words;
}

TEST(ManualPages, EachProtocolPageListsTheStatusesOfItsRow) {
  int pages = 0;
  for (const auto& entry : std::filesystem::directory_iterator(ManualDirectory)) {
    const std::string file = entry.path().filename().string();
    if (file.rfind("checker-", 0) != 0 || entry.path().extension() != ".1") continue;
    ++pages;
    const std::string program = entry.path().stem().string();
    SCOPED_TRACE("man/" + file);
    const Protocol* row = RowNamed(program);
    ASSERT_NE(row, nullptr) << "a page for " << program << ", which has no row in protocols.h";

    const std::multimap<int, std::string> listed = ListedStatuses(ReadFile(entry.path().string()));
    for (auto odd = listed.find(-1); odd != listed.end() && odd->first == -1; ++odd) {
      ADD_FAILURE() << "EXIT STATUS has an entry whose tag is not `.B <status>`: " << odd->second;
    }
    const std::set<int> given{row->statuses.accepted, row->statuses.wrongAnswer, row->statuses.presentationError,
                              row->statuses.judgeFailure};
    std::set<int> shown;
    for (const auto& item : listed) {
      if (item.first != -1) shown.insert(item.first);
    }
    EXPECT_EQ(shown, given) << "the statuses listed, and those the row ends with";
    for (const int status : given) {
      EXPECT_EQ(listed.count(status), 1u) << "status " << status << " listed " << listed.count(status) << " times";
      const auto found = listed.find(status);
      if (found == listed.end()) continue;
      for (const std::string& word : WordsFor(*row, status)) {
        EXPECT_NE(found->second.find(word), std::string::npos)
            << "the paragraph of status " << status << " does not say \"" << word << "\":" << found->second;
      }
    }
  }
  EXPECT_GT(pages, 0) << "no page man/checker-*.1 in " << ManualDirectory;
}

TEST(ManualPages, EveryProtocolRowHasAPage) {
  for (const Protocol& row : Protocols) {
    const std::string program(row.name.data(), row.name.size());
    EXPECT_TRUE(FileExists(PageOf(program))) << "no man/" << program << ".1";
  }
}

}  // namespace
