// The words of a command line read under each protocol's rule: which word
// lands in which field, what is dropped or ignored, and what is refused.

#include "invocation.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "protocols.h"

namespace {

using namespace kit::protocols;

// An invocation in one line, field by field, the empty ones left out; or
// the refusal.
std::string Summary(const kit::Variant<Invocation, Refusal>& read) {
  if (const auto* refusal = kit::GetIf<Refusal>(&read)) {
    return *refusal == Refusal::Usage ? "usage" : "without answer";
  }
  const Invocation& invocation = kit::Get<Invocation>(read);
  std::string summary;
  const auto field = [&summary](const char* name, kit::TextView value) {
    if (!value.empty()) summary += std::string(summary.empty() ? "" : " ") + name + "=" + kit::ToString(value);
  };
  field("in", invocation.files.input);
  field("ans", invocation.files.answer);
  field("out", invocation.files.output);
  field("shown-in", invocation.shown.input);
  field("shown-ans", invocation.shown.answer);
  field("shown-out", invocation.shown.output);
  field("report", invocation.reportFile);
  if (invocation.reportAsXml) summary += " xml";
  field("full", invocation.fullScore);
  field("score", invocation.scoreFile);
  field("message", invocation.messageFile);
  field("dir", invocation.feedbackDirectory);
  field("rejection", invocation.rejectionName);
  for (const kit::TextView flag : invocation.foreignFlags) summary += " flag=" + kit::ToString(flag);
  return summary;
}

TEST(ReadArguments, EachRuleReadsItsWords) {
  const struct {
    const char* protocol;
    std::vector<kit::TextView> words;
    const char* read;
  } cases[] = {
      {"checker-testlib", {"i", "o", "a"}, "in=i ans=a out=o shown-in=i shown-ans=a shown-out=o"},
      {"checker-testlib", {"i", "o", "a", "r", "-APPES"},
       "in=i ans=a out=o shown-in=i shown-ans=a shown-out=o report=r xml"},
      {"checker-testlib", {"i", "o", "a", "r", "-xml"}, "usage"},
      {"checker-testlib", {"--testset", "1", "i", "o", "--group", "g", "a"},
       "in=i ans=a out=o shown-in=i shown-ans=a shown-out=o"},
      {"checker-testlib", {"i", "o", "a", "--group"}, "usage"},  // the option's word is missing
      {"checker-testlib", {"i", "o"}, "usage"},
      {"checker-testlib", {"i", "o", "a", "r", "-appes", "more"}, "usage"},
      {"checker-ejudge", {"i", "o"}, "without answer"},
      {"checker-ejudge", {"i", "o", "a", "info", "tgz", "work"}, "in=i ans=a out=o shown-in=i shown-ans=a shown-out=o"},
      {"checker-ejudge", {"i"}, "usage"},
      // The output comes on standard input.
      {"checker-clics", {"i", "a", "d"}, "in=i ans=a shown-in=i shown-ans=a shown-out=standard input dir=d"},
      {"checker-clics", {"i", "a", "d", "x", "case_sensitive"},
       "in=i ans=a shown-in=i shown-ans=a shown-out=standard input dir=d flag=x flag=case_sensitive"},
      {"checker-clics", {"i", "a", "d", "x"}, "in=i ans=a shown-in=i shown-ans=a shown-out=standard input dir=d"},
      // PC²'s judgement name, anywhere, taken out before the slots and the
      // flags, which then say nothing of it.
      {"checker-clics", {"i", "a", "d", "--pc2-judgement", "Incorrect Output", "float_tolerance", "1"},
       "in=i ans=a shown-in=i shown-ans=a shown-out=standard input dir=d rejection=Incorrect Output "
       "flag=float_tolerance flag=1"},
      {"checker-clics", {"--pc2-judgement", "WA", "i", "a", "d"},
       "in=i ans=a shown-in=i shown-ans=a shown-out=standard input dir=d rejection=WA"},
      {"checker-clics", {"i", "a", "d", "--pc2-judgement"}, "usage"},
      {"checker-clics", {"i", "a", "d", "--pc2-judgement", ""}, "usage"},
      // The option is the CLICS row's alone: to another row it is a word like any other.
      {"checker-cms", {"i", "a", "o", "--pc2-judgement"}, "in=i ans=a out=o shown-in=i shown-ans=a shown-out=o"},
      {"checker-cms", {"i", "a", "o", "batch"}, "in=i ans=a out=o shown-in=i shown-ans=a shown-out=o"},
      {"checker-cms", {"i", "", "o"}, "usage"},  // the empty name would read standard input
      {"checker-lemon", {"i", "o", "a", "100", "s", "m"},
       "in=i ans=a out=o shown-in=i shown-ans=a shown-out=o full=100 score=s message=m"},
      {"checker-lemon", {"i", "o", "a", "1234567890", "s", "m"}, "usage"},
      {"checker-lemon", {"i", "o", "a", "1e2", "s", "m"}, "usage"},
      {"checker-syzoj", {}, "in=input ans=answer out=user_out shown-in=input shown-ans=answer shown-out=user_out"},
      {"checker-syzoj", {"x"}, "usage"},
  };
  for (const auto& c : cases) {
    const Protocol* row = nullptr;
    for (const Protocol& protocol : Protocols) {
      if (protocol.name == c.protocol) row = &protocol;
    }
    ASSERT_NE(row, nullptr) << c.protocol;
    std::string words;
    for (const kit::TextView word : c.words) words += " '" + kit::ToString(word) + "'";
    EXPECT_EQ(Summary(ReadArguments(row->arguments, c.words)), c.read) << c.protocol << words;
  }
}

}  // namespace
