// The reader's byte classes, token limits, pending-error rule and its
// discipline towards the source, seen through short scripts of operations
// and the fake host's log of every read.

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "extended_bits.h"
#include "extended_to_double.h"
#include "fake_host.h"
#include "host_codes.h"
#include "io_error.h"
#include "lone_line_feeds.h"
#include "parse_real.h"
#include "run_process.h"
#include "text_reader.h"

using namespace kit::test_support;

namespace {

using namespace kit::host;
using namespace kit::extended;
using namespace kit::runtime;
using namespace kit::text;

}  // namespace

using namespace std::string_literals;

namespace {

std::string Shortest(Extended value) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, ExtendedToDouble(value));
  return std::string(text, result.ptr);
}

// Runs `script` on `reader`, one letter an operation, and gives what each
// operation gave, separated by blanks:
//   i ReadInteger, r ReadDeferredReal (its value's shortest decimal text), n EndReadLine ("nl"),
//   l SeekEndOfLine ("eol" or "tok"), f SeekEndOfFile ("eof" or "tok"),
//   t TakeIoErrorCode ("took" and the code), L LineNumber ("L" and the line),
//   T LastToken (in brackets), k SkimToken (in angle brackets).
// An operation that changed the pending code is marked with "!" and the new
// code.
std::string Trace(TextReader& reader, kit::TextView script) {
  std::string trace;
  for (const char operation : script) {
    if (!trace.empty()) trace += ' ';
    const std::uint16_t before = IoErrorCode;
    switch (operation) {
      case 'i':
        trace += std::to_string(reader.ReadInteger());
        break;
      case 'r':
        trace += Shortest(reader.ReadDeferredReal().Value());
        break;
      case 'n':
        reader.EndReadLine();
        trace += "nl";
        break;
      case 'l':
        trace += reader.SeekEndOfLine() ? "eol" : "tok";
        break;
      case 'f':
        trace += reader.SeekEndOfFile() ? "eof" : "tok";
        break;
      case 't':
        trace += "took" + std::to_string(TakeIoErrorCode());
        continue;
      case 'L':
        trace += "L" + std::to_string(reader.LineNumber());
        break;
      case 'T':
        trace += "[" + kit::ToString(reader.LastToken()) + "]";
        break;
      case 'k':
        trace += "<" + kit::ToString(reader.SkimToken()) + ">";
        break;
      default:
        ADD_FAILURE() << "no operation " << operation;
    }
    if (IoErrorCode != before) trace += "!" + std::to_string(IoErrorCode);
  }
  return trace;
}

std::string Zeros(std::size_t count) { return std::string(count, '0'); }

class TextReaderTest : public ::testing::Test {
 protected:
  // A fresh host state with `bytes` as the file "in", read at most `chunk`
  // bytes at a time, and the reader opened on it.
  void Start(const std::string& bytes, std::size_t chunk = SIZE_MAX) {
    host.Reset();
    host.files["in"] = bytes;
    host.readChunk = chunk;
    reader.Open();
    ASSERT_EQ(IoErrorCode, 0);
  }

  std::size_t ReadCount() const { return host.CallsOf(HostCallKind::Read).size(); }

  FakeHost host;
  TextReader reader{"in"};
};

struct ScriptCase {
  const char* why;
  std::string bytes;
  const char* script;
  const char* trace;
};

const ScriptCase scriptCases[] = {
    {"a read skips the line end in front of its value; the seek stops at the CR", "1\r\n0.9\r\n", "rlrnf",
     "1 eol 0.9 nl eof"},
    {"any number of empty and blank lines stand between two values", "5\r\n\r\n \t\r\n6", "ii", "5 6"},
    {"EndReadLine moves one line at a time, blank lines included", "5\r\n\r\n \t\r\n6", "inlnlnli",
     "5 nl eol nl eol nl tok 6"},
    {"trailing spaces and TAB are blanks up to the line end", "1 0.9  \t\r\n2", "rrlni", "1 0.9 eol nl 2"},
    {"an LF alone is a blank: the seek runs on into the next line", "1 0.9\n2 0.8\n", "rrlrrf",
     "1 0.9 tok 2 0.8 eof"},
    {"an LF alone ends no line: EndReadLine discards up to the end", "1 0.9\n2 0.8\n", "rrnfi", "1 0.9 nl eof 0"},
    {"EndReadLine discards everything in front of the next CR", "1 x y\n\t2\r\n3", "ini", "1 nl 3"},
    {"a CR alone ends a line", "1\r2\r3", "ilnilni", "1 eol nl 2 eol nl 3"},
    {"only an LF directly behind the CR belongs to the line end", "1\r\r2", "inlni", "1 nl eol nl 2"},
    {"the last value needs no line end behind it", "1 0.9", "rrlfnr", "1 0.9 eol eof nl 0"},
    {"an empty file reads as zeros without error, however often", "", "iirnlfi", "0 0 0 nl eol eof 0"},
    {"a final 1Ah changes nothing", "1 0.9\r\n\x1a", "rrnfi", "1 0.9 nl eof 0"},
    {"1Ah ends a value and input for good; nothing behind it is read", "12\x1a" "34 x\r\n5", "ilfnirlf",
     "12 eol eof nl 0 0 eol eof"},
    {"a token at its limit is read whole", Zeros(31) + "7 8", "iii", "7 8 0"},
    {"a longer run is split at the limit", Zeros(35) + "7", "iii", "0 7 0"},
    {"a real token at its limit is read whole", Zeros(63) + "1 25", "rrr", "1 25 0"},
    {"a longer real run is split at the limit; its rest is no blank", "1 " + Zeros(63) + "125", "rrlr",
     "1 1 tok 25"},
    {"after an invalid token the statement reads nothing more", "1 x 3\r\n4", "iiintini",
     "1 0!106 0 nl took106 3 nl 4"},
    {"the parser takes the whole token: a number in front is not enough", "12abc 0.9; 7", "irtrti",
     "0!106 0 took106 0!106 took106 7"},
    {"every control byte but 1Ah is a blank", "1\0" "2\v3\f4\x01\x1f" "5 \x7f"s, "iiiiil", "1 2 3 4 5 tok"},
    {"control bytes are blanks for SeekEndOfLine too", "1 \0\v\f\r\n2"s, "ilni", "1 eol nl 2"},
    {"DEL and bytes from 80h are token bytes", "1 \xa0\r\n2\x80 \xff", "ilrtiti",
     "1 tok 0!106 took106 0!106 took106 0!106"},
    {"a sign and a hexadecimal integer reach the parser unchanged", "-7 $1F -0.5", "iir", "-7 31 -0.5"},
    {"the byte behind eight token bytes tells whether the token ends there", "12345678 123456789 0.6180339\r\n",
     "rrrlT", "12345678 123456789 0.6180339 eol [0.6180339]"},
    {"a ninth token byte, even the lowest one, makes an eight-byte real a longer token",
     "12345678! 0.618033!\r\n1234567.!", "rtrtr", "0!106 took106 0!106 took106 0!106"},
    {"the mark directly behind an eight-byte real ends it", "0.618033\x1a" "5", "rTfr", "0.618033 [0.618033] eof 0"},
    {"two blanks, a TAB or a line end stand in front of a real as one blank does", "1  2\t3\r\n4", "rrrr",
     "1 2 3 4"},
};

TEST_F(TextReaderTest, ScriptsGiveTheSameTraceWhereverTheRefillsFall) {
  for (const ScriptCase& c : scriptCases) {
    SCOPED_TRACE(c.why);
    // Every chunk size from 1 up puts a refill boundary at every position:
    // inside tokens, between CR and LF, in front of the mark.
    for (std::size_t chunk = 1; chunk <= c.bytes.size() + 1; ++chunk) {
      Start(c.bytes, chunk);
      EXPECT_EQ(Trace(reader, c.script), c.trace) << "reads of " << chunk;
    }
    Start(c.bytes);
    EXPECT_EQ(Trace(reader, c.script), c.trace) << "whole blocks";
  }
}

// Scripts whose bytes have LF line ends of every kind: alone, behind a CR,
// behind blanks, at a refill boundary, in front of 1Ah.
const ScriptCase lineFeedCases[] = {
    {"", "1 0.9\n2 0.8\n", "rrlnLrrlnLf", ""},
    {"", "1 x y\n\t2\r\n3\n\n4", "inLinLinLi", ""},
    {"", "1\r\n\n2 \n \n3\r\r\n4", "ilnLilnLlnLilnLi", ""},
    {"", "\n\n\n1\n\x1a\n2", "lnLlnLilnLfi", ""},
    {"", "1 2 \t\n3 4\n", "iilnLiilnLf", ""},
    // A load of 65 characters just in front of an LF: the reader takes 64,
    // and its last one still stands where the line should end.
    {"", "1 0.5" + Zeros(61) + "7\n2", "irlLnLi", ""},
};

// Under the LF rule every script reads its bytes as the old rule reads them
// with each lone LF made CR LF, wherever the refills fall.
TEST_F(TextReaderTest, LineFeedRuleReadsAsTheOldRuleOnCarriageReturnLineFeed) {
  std::vector<ScriptCase> cases(std::begin(scriptCases), std::end(scriptCases));
  cases.insert(cases.end(), std::begin(lineFeedCases), std::end(lineFeedCases));
  for (const ScriptCase& c : cases) {
    SCOPED_TRACE(c.bytes);
    const std::string script = std::string(c.script) + "L";
    Start(WithCarriageReturns(c.bytes));
    const std::string expected = Trace(reader, script);
    for (std::size_t chunk = 1; chunk <= c.bytes.size() + 1; ++chunk) {
      Start(c.bytes, chunk);
      TextReader lineFeedReader("in", {.lineEnds = LineEndRule::CarriageReturnOrLineFeed});
      lineFeedReader.Open();
      EXPECT_EQ(Trace(lineFeedReader, script), expected) << "reads of " << chunk;
    }
  }
}

// The seeks to a line's end pass a run of blanks (and EndReadLine one of
// token bytes) a word at a time, and look at a word byte by byte only where
// it may hold their stop. The byte that ends the run stands at every place
// of a word and of a refill: each reader must stop at it, and at nothing in
// the run, whatever the run's bytes.
TEST_F(TextReaderTest, ARunIsPassedAWordAtATimeUpToTheByteThatEndsIt) {
  struct Stop {
    std::string byte;
    const char* underCarriageReturn;  // the trace of "ilniL" under the old rule
    const char* underLineFeed;        // and under the LF rule
  };
  const Stop stops[] = {
      {"\r", "1 eol nl 2 L2", "1 eol nl 2 L2"},
      {"\x1a", "1 eol nl 0 L1", "1 eol nl 0 L1"},
      {"7", "1 tok nl 3 L2", "1 tok nl 3 L2"},
      // An LF is a blank to the old rule, a line end to the LF rule.
      {"\n", "1 tok nl 3 L2", "1 eol nl 2 L2"},
  };
  // Runs of spaces, of the other blanks, and of both; EndReadLine alone is
  // given a run with token bytes and LFs, which it discards as well.
  const std::string fillers[] = {" ", "\t", "  \0 \v\f", " \t"};
  for (const Stop& stop : stops) {
    for (const std::string& filler : fillers) {
      // At least one blank, which parts the 1 from a token byte behind it.
      for (std::size_t length = 1; length <= 34; ++length) {
        std::string run;
        while (run.size() < length) run += filler;
        run.resize(length);
        // The stop's own word holds no other byte that would stop a reader.
        const std::string bytes = "1" + run + stop.byte + " 2        \r\n3";
        SCOPED_TRACE(testing::PrintToString(bytes));
        for (const std::size_t chunk : {std::size_t{1}, std::size_t{7}, std::size_t{9}, SIZE_MAX}) {
          Start(bytes, chunk);
          EXPECT_EQ(Trace(reader, "ilniL"), stop.underCarriageReturn) << "reads of " << chunk;
          Start(bytes, chunk);
          TextReader lineFeedReader("in", {.lineEnds = LineEndRule::CarriageReturnOrLineFeed});
          lineFeedReader.Open();
          EXPECT_EQ(Trace(lineFeedReader, "ilniL"), stop.underLineFeed) << "reads of " << chunk;
        }
      }
    }
  }
  for (std::size_t length = 0; length <= 34; ++length) {
    std::string run;
    while (run.size() < length) run += "x \n9.";
    run.resize(length);
    for (const std::size_t chunk : {std::size_t{1}, std::size_t{7}, SIZE_MAX}) {
      Start("1 " + run + "\r\n3", chunk);
      EXPECT_EQ(Trace(reader, "inLi"), "1 nl L2 3") << length << " bytes, reads of " << chunk;
    }
  }
}

// An LF that a CR precedes is no line end under the LF rule even where a
// failed read left it unconsumed behind its CR: the seek passes over it as
// a blank, and the line count agrees.
TEST_F(TextReaderTest, UnderTheLineFeedRuleALineFeedBehindACarriageReturnIsNeverALoneOne) {
  Start("1\r\n 2\r\n", 2);
  TextReader lineFeedReader("in", {.lineEnds = LineEndRule::CarriageReturnOrLineFeed});
  lineFeedReader.Open();
  int reads = 0;
  host.inject = [&reads](const HostCall& call) -> std::optional<HostOutcome> {
    if (call.kind == HostCallKind::Read && ++reads == 2) return HostOutcome{0, CodeDeviceFailure};
    return std::nullopt;
  };
  EXPECT_EQ(Trace(lineFeedReader, "intlLi"), "1 nl!162 took162 tok L2 2");
}

// Where the reader skips the mark, a byte-order mark at the very start is
// skipped wherever the refills split it, and changes no line; anywhere else
// EF BB BF are token bytes, as they are everywhere under the old reading.
TEST_F(TextReaderTest, AByteOrderMarkIsSkippedAtTheVeryStartOnly) {
  const struct {
    std::string bytes;
    const char* script;
    const char* skipping;
    const char* old;
  } cases[] = {
      {"\xEF\xBB\xBF" "1 0.5\r\n2", "irLniL", "1 0.5 L1 nl 2 L2", "0!106 0 L1 nl 0 L1"},
      {"\xEF\xBB\xBF" "\r\n\r\n7", "lLi", "eol L1 7", "tok L1 0!106"},
      {"\xEF\xBB\xBF", "fiL", "eof 0 L1", "tok 0!106 L1"},
      {"\xEF\xBB\xBF\xEF\xBB\xBF" "1", "k", "<\xEF\xBB\xBF" "1>", "<\xEF\xBB\xBF\xEF\xBB\xBF" "1>"},
      {"1 \xEF\xBB\xBF", "ilk", "1 tok <\xEF\xBB\xBF>", "1 tok <\xEF\xBB\xBF>"},
      {"\xEF\xBB" "1 2", "iTi", "0!106 [\xEF\xBB" "1] 0", "0!106 [\xEF\xBB" "1] 0"},
      {"\xEF\xBB", "rT", "0!106 [\xEF\xBB]", "0!106 [\xEF\xBB]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    for (std::size_t chunk = 1; chunk <= c.bytes.size() + 1; ++chunk) {
      Start(c.bytes, chunk);
      TextReader skipping("in", {.byteOrderMark = ByteOrderMark::SkippedAtStart});
      skipping.Open();
      EXPECT_EQ(Trace(skipping, c.script), c.skipping) << "reads of " << chunk;
      TakeIoErrorCode();
      Start(c.bytes, chunk);
      EXPECT_EQ(Trace(reader, c.script), c.old) << "reads of " << chunk;
      TakeIoErrorCode();
    }
  }
}

// The line of the read position counts the line ends consumed under the
// reader's rule, across refills; the last token stays until the next read.
TEST_F(TextReaderTest, LineNumberAndTokenTexts) {
  const struct {
    LineEndRule rule;
    std::string bytes;
    const char* script;
    const char* trace;
  } cases[] = {
      {LineEndRule::CarriageReturn, "1\r\n2\r\n3", "LiLiLiL", "L1 1 L1 2 L2 3 L3"},
      {LineEndRule::CarriageReturn, "1\n2\r3\n", "iiiL", "1 2 3 L2"},
      {LineEndRule::CarriageReturnOrLineFeed, "1\n2\r3\n", "iiiLfL", "1 2 3 L3 eof L4"},
      {LineEndRule::CarriageReturnOrLineFeed, "1\r\n\n2", "iLnLiL", "1 L1 nl L2 2 L3"},
      {LineEndRule::CarriageReturn, "12 0.5x\r\n", "iTrtTlT", "12 [12] 0!106 took106 [0.5x] eol [0.5x]"},
      {LineEndRule::CarriageReturn, "1 ab\r\n\r\n", "iTlkTfT", "1 [1] tok <ab> [ab] eof [ab]"},
      {LineEndRule::CarriageReturn, "1", "iiT", "1 0 []"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    for (std::size_t chunk = 1; chunk <= c.bytes.size() + 1; ++chunk) {
      Start(c.bytes, chunk);
      TextReader ruled("in", {.lineEnds = c.rule});
      ruled.Open();
      EXPECT_EQ(Trace(ruled, c.script), c.trace) << "reads of " << chunk;
    }
  }
}

// Line ends are counted a word at a time: on long runs of CR, LF and other
// bytes in every mix, read to the end in refills of every size, the line
// count is the plain count of each rule.
TEST_F(TextReaderTest, LineCountOverWholeBuffersIsThePlainCount) {
  std::uint32_t state = 7;
  for (int round = 0; round < 40; ++round) {
    std::string bytes;
    for (int i = 0; i < 700; ++i) {
      state = state * 1103515245u + 12345u;
      bytes += "\r\na \r\n"[(state >> 16) % 6];
    }
    std::int64_t carriageReturns = 0;
    std::int64_t loneLineFeeds = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      carriageReturns += bytes[i] == '\r';
      loneLineFeeds += bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r');
    }
    for (const std::size_t chunk : {std::size_t{7}, std::size_t{61}, std::size_t{128}}) {
      for (const LineEndRule rule : {LineEndRule::CarriageReturn, LineEndRule::CarriageReturnOrLineFeed}) {
        Start(bytes, chunk);
        TextReader ruled("in", {.lineEnds = rule});
        ruled.Open();
        while (!ruled.SkimToken().empty()) {
        }
        const std::int64_t expected =
            1 + carriageReturns + (rule == LineEndRule::CarriageReturnOrLineFeed ? loneLineFeeds : 0);
        EXPECT_EQ(ruled.LineNumber(), expected) << "round " << round << ", reads of " << chunk;
      }
    }
  }
}

TEST_F(TextReaderTest, EveryRefillAsksForAWholeBufferAndTakesTheFileOnce) {
  std::string bytes;
  for (int line = 0; line < 30; ++line) bytes += "123 0.912345\r\n";  // 420 bytes
  Start(bytes);
  int values = 0;
  while (!reader.SeekEndOfFile()) {
    EXPECT_EQ(reader.ReadInteger(), 123);
    (void)reader.ReadDeferredReal();
    reader.EndReadLine();
    ++values;
  }
  EXPECT_EQ(values, 30);
  EXPECT_EQ(IoErrorCode, 0);
  const auto reads = host.CallsOf(HostCallKind::Read);
  // 128, 128, 128, 36, and the read that found the end.
  ASSERT_EQ(reads.size(), 5u);
  for (const HostCall& call : reads) EXPECT_EQ(call.count, 128u);
}

TEST_F(TextReaderTest, LooksNoFurtherThanOneByteBeyondWhatItConsumes) {
  // A token that reaches its limit at the end of the file ends there: the
  // byte behind it is never asked for.
  Start("1 " + Zeros(31) + "7", 34);
  EXPECT_EQ(Trace(reader, "ii"), "1 7");
  EXPECT_EQ(ReadCount(), 1u);
  // A shorter token must see the byte behind it, here the end of the source.
  Start("1 " + Zeros(30) + "7", 33);
  EXPECT_EQ(Trace(reader, "ii"), "1 7");
  EXPECT_EQ(ReadCount(), 2u);

  // The LF behind a CR is the last byte EndReadLine looks at.
  Start("1\r\n2", 3);
  EXPECT_EQ(Trace(reader, "in"), "1 nl");
  EXPECT_EQ(ReadCount(), 1u);
  // A seek stops at the CR itself.
  Start("1 \t\r\n", 4);
  EXPECT_EQ(Trace(reader, "il"), "1 eol");
  EXPECT_EQ(ReadCount(), 1u);
  // A CR at the end of a block: the LF behind it is fetched only by the
  // EndReadLine that needs it.
  Start("1\r\n", 2);
  EXPECT_EQ(Trace(reader, "i"), "1");
  EXPECT_EQ(ReadCount(), 1u);
  EXPECT_EQ(Trace(reader, "n"), "nl");
  EXPECT_EQ(ReadCount(), 2u);

  // Nothing behind the mark is ever asked for.
  Start("1\x1a" + std::string(300, '9'), 2);
  EXPECT_EQ(Trace(reader, "irnlfi"), "1 0 nl eol eof 0");
  EXPECT_EQ(ReadCount(), 1u);
}

TEST_F(TextReaderTest, AtTheEndEveryOperationAsksTheSourceAgain) {
  Start("");
  EXPECT_EQ(Trace(reader, "ilf"), "0 eol eof");
  EXPECT_EQ(ReadCount(), 3u);
  // A source that has grown since (a pipe, a terminal) is read on.
  host.files["in"] = "7\r\n";
  EXPECT_EQ(Trace(reader, "inf"), "7 nl eof");
}

TEST_F(TextReaderTest, AFailedReadEndsTheOperationAsTheEndOfInputDoes) {
  struct Case {
    const char* why;
    std::string bytes;
    std::size_t chunk;
    const char* script;
    const char* trace;
  };
  const Case cases[] = {
      {"inside a token: the part before the failure is its token", "1234", 2, "itif", "12!162 took162 34 eof"},
      {"a token that is invalid sets 106 over the failure", "1x34", 2, "iti", "0!106 took106 34"},
      {"the same for a real", "0;25", 2, "rtr", "0!106 took106 25"},
      {"a valid real keeps the part before the failure as its token and value", "12.5 7", 2, "rTtrr",
       "12!162 [12] took162 0.5 7"},
      {"the same where the whole token lies in the buffer up to its end", "1.5 7", 3, "rTtr",
       "1.5!162 [1.5] took162 7"},
      {"while skipping blanks: an empty token", "  56", 2, "iti", "0!162 took162 56"},
      {"in EndReadLine", "ab\r\n7", 2, "ntni", "nl!162 took162 nl 7"},
      {"in SeekEndOfLine", "  \r", 2, "ltl", "eol!162 took162 eol"},
      {"in SeekEndOfFile", "  7", 2, "ftf", "eof!162 took162 tok"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Start(c.bytes, c.chunk);
    int reads = 0;
    host.inject = [&reads](const HostCall& call) -> std::optional<HostOutcome> {
      if (call.kind == HostCallKind::Read && ++reads == 2) return HostOutcome{0, CodeDeviceFailure};
      return std::nullopt;
    };
    EXPECT_EQ(Trace(reader, c.script), c.trace);
    host.inject = nullptr;
  }
}

TEST_F(TextReaderTest, APendingCodeStopsEveryReadingOperation) {
  Start("1 2\r\n3");
  IoErrorCode = 42;
  EXPECT_EQ(Trace(reader, "irlfn"), "0 0 eol eof nl");
  EXPECT_EQ(ReadCount(), 0u);
  EXPECT_EQ(IoErrorCode, 42);
  // Nothing was consumed: once the code is taken, reading starts afresh.
  TakeIoErrorCode();
  EXPECT_EQ(Trace(reader, "ii"), "1 2");

  // Open and Close are carried out whatever is pending, and keep the code.
  IoErrorCode = 42;
  reader.Open();
  EXPECT_TRUE(reader.IsOpen());
  reader.Close();
  EXPECT_FALSE(reader.IsOpen());
  EXPECT_EQ(IoErrorCode, 42);
}

TEST_F(TextReaderTest, AClosedReaderRefusesToReadOrClose) {
  TextReader closed("in");
  const struct {
    char operation;
    const char* trace;
  } cases[] = {{'i', "0!104"}, {'r', "0!104"}, {'n', "nl!104"}, {'l', "eol!104"}, {'f', "eof!104"}};
  for (const auto& c : cases) {
    IoErrorCode = 0;
    EXPECT_EQ(Trace(closed, std::string(1, c.operation)), c.trace);
  }
  // A code already pending is not replaced by 104.
  IoErrorCode = 2;
  EXPECT_EQ(Trace(closed, "i"), "0");
  EXPECT_EQ(IoErrorCode, 2);

  IoErrorCode = 0;
  closed.Close();
  EXPECT_EQ(IoErrorCode, 103);
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(TextReaderTest, ARefusedOpenLeavesTheReaderClosed) {
  host.directories.insert("dir");
  const struct {
    const char* name;
    std::uint16_t code;
  } cases[] = {{"missing.txt", CodeNoSuchFile}, {"dir", CodeAccessDenied}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host.Reset();
    TextReader refused(c.name);
    refused.Open();
    EXPECT_EQ(TakeIoErrorCode(), c.code);
    EXPECT_FALSE(refused.IsOpen());
    EXPECT_EQ(Trace(refused, "i"), "0!104");
  }
  // Whatever the system says is passed on.
  host.Reset();
  host.files["in"] = "1";
  host.inject = [](const HostCall& call) -> std::optional<HostOutcome> {
    if (call.kind == HostCallKind::OpenForReading) return HostOutcome{0, CodeTooManyFiles};
    return std::nullopt;
  };
  reader.Open();
  EXPECT_EQ(IoErrorCode, CodeTooManyFiles);
  EXPECT_FALSE(reader.IsOpen());
}

TEST_F(TextReaderTest, CloseReleasesTheFileEvenWhenTheSystemFails) {
  Start("1 2");
  reader.Close();
  EXPECT_EQ(IoErrorCode, 0);
  EXPECT_EQ(host.OpenHandleCount(), 0u);

  Start("1 2");
  host.inject = [](const HostCall& call) -> std::optional<HostOutcome> {
    if (call.kind == HostCallKind::Close) return HostOutcome{0, CodeDeviceFailure};
    return std::nullopt;
  };
  reader.Close();
  EXPECT_EQ(TakeIoErrorCode(), CodeDeviceFailure);
  EXPECT_FALSE(reader.IsOpen());
  reader.Close();
  EXPECT_EQ(IoErrorCode, 103);
}

TEST_F(TextReaderTest, AFileThatGotHandleZeroIsStillClosed) {
  // A process started without standard input may get handle 0 for a file.
  host.inject = [](const HostCall& call) -> std::optional<HostOutcome> {
    if (call.kind == HostCallKind::OpenForReading) return HostOutcome{StandardInputHandle, 0};
    return std::nullopt;
  };
  reader.Open();
  reader.Close();
  const auto closes = host.CallsOf(HostCallKind::Close);
  ASSERT_EQ(closes.size(), 1u);
  EXPECT_EQ(closes[0].handle, StandardInputHandle);
}

TEST_F(TextReaderTest, OpeningAgainClosesTheFileAndStartsAtTheBeginning) {
  Start("1 2 3");
  EXPECT_EQ(Trace(reader, "i"), "1");
  reader.Open();
  EXPECT_EQ(host.CallsOf(HostCallKind::Close).size(), 1u);
  EXPECT_EQ(host.OpenHandleCount(), 1u);
  EXPECT_EQ(Trace(reader, "ii"), "1 2");
}

TEST_F(TextReaderTest, TheEmptyNameReadsStandardInputAndNeverClosesIt) {
  host.standardInput = "4 0.5\r\n";
  TextReader input("");
  input.Open();
  EXPECT_EQ(Trace(input, "irnf"), "4 0.5 nl eof");
  input.Close();
  EXPECT_EQ(IoErrorCode, 0);
  for (const HostCall& call : host.calls) {
    EXPECT_NE(call.kind, HostCallKind::OpenForReading);
    EXPECT_NE(call.kind, HostCallKind::Close);
    if (call.kind == HostCallKind::Read) {
      EXPECT_EQ(call.handle, StandardInputHandle);
    }
  }
}

TEST_F(TextReaderTest, ANameIsUsedWholeUpToANulByte) {
  const std::string longName = "/judge/tests/" + std::string(200, 'n') + "/answer.txt";
  host.files[longName] = "8";
  host.files["short"] = "9";
  TextReader longReader(longName);
  longReader.Open();
  EXPECT_EQ(Trace(longReader, "i"), "8");
  TextReader cutReader("short\0ignored"s);
  cutReader.Open();
  EXPECT_EQ(Trace(cutReader, "i"), "9");
}

// The same reader on the operating system's files.
class TextReaderOnFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { IoErrorCode = 0; }
  void TearDown() override { IoErrorCode = 0; }

  std::uint16_t RefusalCode(const std::string& name) {
    TextReader reader(name);
    reader.Open();
    EXPECT_FALSE(reader.IsOpen()) << name;
    return TakeIoErrorCode();
  }

  TemporaryDirectory directory;
};

TEST_F(TextReaderOnFilesTest, ReadsARealFile) {
  WriteFile(directory / "in.txt", "1 0 999\r\n" + std::string(200, ' ') + "0.25\r\n\x1a");
  TextReader reader(directory / "in.txt");
  reader.Open();
  EXPECT_EQ(Trace(reader, "iiinrnf"), "1 0 999 nl 0.25 nl eof");
  reader.Close();
  EXPECT_EQ(IoErrorCode, 0);
}

TEST_F(TextReaderOnFilesTest, RefusalsGiveTheirCodes) {
  std::filesystem::create_directory(directory / "sub");
  EXPECT_EQ(RefusalCode(directory / "missing.txt"), 2);
  EXPECT_EQ(RefusalCode("/kit-no-such-file-under-the-root"), 2);
  EXPECT_EQ(RefusalCode(directory / "nowhere/in.txt"), 3);
  EXPECT_EQ(RefusalCode(directory / "sub"), 5);
}

}  // namespace

// Real tokens of every length up to past the limit, laid out so that they
// start at every place of the 128-byte buffer: each value and token text is
// the one that the conversion gives for the token's own text, whether the
// token lies whole in the buffer, reaches its end, or runs on past a refill.
TEST_F(TextReaderTest, RealTokensReadAsTheirTextsWhereverTheyLieInTheBuffer) {
  const std::string shapes[] = {"7", "0.618033", "1000000", "12.5", ".5", "5.", "-0.25", "+3", "1e3", "0.5x",
                                "12345678", "1234567.", "0.6180339", "1/2", "1:2", "1\x80", "0.00000000",
                                "1234567890123456789", "12345678901234567890", "0.0000000000000000001",
                                "1.2.3", "..", std::string(70, '9'), "0." + std::string(62, '3')};
  std::string bytes;
  std::vector<std::string> tokens;
  for (int round = 0; round < 40; ++round) {
    for (const std::string& shape : shapes) {
      bytes += std::string(static_cast<std::size_t>(round % 3 + 1), round % 2 == 0 ? ' ' : '\n');
      bytes += shape;
      // The reader splits a run at 64 bytes: its rest is the next token.
      for (std::size_t at = 0; at < shape.size(); at += TextReader::RealTokenLimit) {
        tokens.push_back(shape.substr(at, TextReader::RealTokenLimit));
      }
    }
  }
  Start(bytes);
  for (const std::string& token : tokens) {
    const RealParse expected = ParseReal(token);
    const DeferredReal real = reader.ReadDeferredReal();
    const Extended value = real.Value();
    ASSERT_EQ(reader.LastToken(), token);
    ASSERT_EQ(IoErrorCode != 0, !expected.valid) << token;
    if (IoErrorCode != 0) {
      ASSERT_EQ(TakeIoErrorCode(), CodeInvalidNumber) << token;
    } else {
      ASSERT_EQ(Bits(value), Bits(expected.value)) << token;
    }
  }
  EXPECT_TRUE(reader.SeekEndOfFile());
}

// The last token is the invalid one's too, and none where the read found no
// token; a read that did nothing leaves it alone.
TEST_F(TextReaderTest, TheLastTokenIsTheTextOfTheLastRead) {
  Start("0.5 1e3\r\n12x 7");
  (void)reader.ReadDeferredReal();
  EXPECT_EQ(reader.LastToken(), "0.5");
  (void)reader.ReadDeferredReal();
  EXPECT_EQ(reader.LastToken(), "1e3");
  reader.EndReadLine();
  const DeferredReal invalid = reader.ReadDeferredReal();
  EXPECT_EQ(reader.LastToken(), "12x");
  EXPECT_EQ(Bits(invalid.Value()), Bits(Extended{}));
  (void)reader.ReadDeferredReal();
  EXPECT_EQ(reader.LastToken(), "12x") << "a read under a pending code leaves the last token alone";
  EXPECT_EQ(TakeIoErrorCode(), CodeInvalidNumber);
  (void)reader.ReadDeferredReal();
  EXPECT_EQ(reader.LastToken(), "7");
  (void)reader.ReadDeferredReal();
  EXPECT_EQ(reader.LastToken(), "");
  EXPECT_EQ(IoErrorCode, 0);
}

// The last token's text lies in the window, which a refill overwrites: it
// stays the same through every operation that refills before the next token
// is read, and through opening the file again, at every place of the refill
// and for every length of token.
TEST_F(TextReaderTest, TheLastTokenSurvivesEveryRefillUntilTheNextToken) {
  for (const std::size_t length : {std::size_t{1}, std::size_t{7}, std::size_t{8}, std::size_t{9}, std::size_t{63},
                                   std::size_t{64}}) {
    const std::string token = "1" + Zeros(length - 1);
    for (std::size_t chunk = 1; chunk <= 9; ++chunk) {
      Start(token + "  \r\n" + std::string(300, ' ') + "\r\n2", chunk);
      (void)reader.ReadDeferredReal();
      ASSERT_EQ(reader.LastToken(), token);
      ASSERT_FALSE(reader.TokenContinues());
      ASSERT_TRUE(reader.SeekEndOfLine());
      ASSERT_EQ(reader.LastToken(), token) << "behind SeekEndOfLine, in reads of " << chunk;
      reader.EndReadLine();
      ASSERT_EQ(reader.LastToken(), token) << "behind EndReadLine, in reads of " << chunk;
      reader.EndReadLine();
      ASSERT_EQ(reader.LastToken(), token) << "behind a second EndReadLine, in reads of " << chunk;
      reader.Open();
      ASSERT_EQ(reader.LastToken(), token) << "behind Open, in reads of " << chunk;
      (void)reader.SkimToken();
      ASSERT_EQ(reader.LastToken(), token) << "read again from the start";
    }
  }
}

// The shortcut reads a judgement makes where it expects a line's hour,
// against the full reads on the same bytes: where ReadCommonLine takes the
// line, ReadDeferredReal twice and EndReadLine give the same value, text and
// line; where it does not, nothing has happened, and the full reads that
// follow give what they give on a fresh reader.
TEST_F(TextReaderTest, TheCommonLineIsTakenOnlyWhereTheFullReadsGiveTheSame) {
  struct Row {
    const char* why;
    LineEndRule rule;
    std::string line;
    bool taken;
  };
  const std::string room(24, ' ');  // the rest of the data read behind the line
  const Row rows[] = {
      {"a unit and six decimals, CR LF", LineEndRule::CarriageReturn, "1 0.123456\r\n", true},
      {"a short decimal of another shape", LineEndRule::CarriageReturn, "1 12.5\r\n", true},
      {"an integer load", LineEndRule::CarriageReturn, "1 7\r\n", true},
      {"an LF alone under the LF rule", LineEndRule::CarriageReturnOrLineFeed, "1 0.5\n", true},
      {"an LF alone under the CR rule is a blank", LineEndRule::CarriageReturn, "1 0.5\n", false},
      {"a CR alone", LineEndRule::CarriageReturn, "1 0.5\r2", false},
      {"another hour", LineEndRule::CarriageReturn, "2 0.5\r\n", false},
      {"the hour with a leading zero", LineEndRule::CarriageReturn, "01 0.5\r\n", false},
      {"the hour as a longer token", LineEndRule::CarriageReturn, "10 0.5\r\n", false},
      {"a blank in front of the hour", LineEndRule::CarriageReturn, " 1 0.5\r\n", false},
      {"two blanks between", LineEndRule::CarriageReturn, "1  0.5\r\n", false},
      {"a tab between", LineEndRule::CarriageReturn, "1\t0.5\r\n", false},
      {"a blank behind the load", LineEndRule::CarriageReturn, "1 0.5 \r\n", false},
      {"a signed load", LineEndRule::CarriageReturn, "1 -0.5\r\n", false},
      {"a load with an exponent", LineEndRule::CarriageReturn, "1 5e-1\r\n", false},
      {"a load of nine bytes", LineEndRule::CarriageReturn, "1 0.1234567\r\n", false},
      {"a load of eight bytes but another shape", LineEndRule::CarriageReturn, "1 12.34567\r\n", false},
      {"two points", LineEndRule::CarriageReturn, "1 0.1.2\r\n", false},
      {"a point alone", LineEndRule::CarriageReturn, "1 .\r\n", false},
      {"no number at all", LineEndRule::CarriageReturn, "1 x\r\n", false},
      {"the mark behind the load", LineEndRule::CarriageReturn, "1 0.5\x1a\r\n", false},
      {"no load", LineEndRule::CarriageReturn, "1 \r\n", false},
  };
  for (const Row& row : rows) {
    for (const bool roomBehind : {true, false}) {
      SCOPED_TRACE(std::string(row.why) + (roomBehind ? "" : ", at the end of the file"));
      const std::string bytes = row.line + (roomBehind ? room + "9" : "");
      // The line stands behind one read already, as every line but the
      // first does.
      host.Reset();
      host.files["a"] = "0\r\n" + bytes;
      host.files["b"] = "0\r\n" + bytes;
      TextReader shortcut("a", {.lineEnds = row.rule});
      TextReader full("b", {.lineEnds = row.rule});
      for (TextReader* each : {&shortcut, &full}) {
        each->Open();
        ASSERT_EQ(each->ReadInteger(), 0);
        each->EndReadLine();
      }
      ASSERT_EQ(IoErrorCode, 0);
      const kit::Optional<DecimalLanes> taken = shortcut.ReadCommonLine(ExpectedToken::Of('1', 1));
      // Only where the line lies in the data read with room behind it.
      EXPECT_EQ(taken.has_value(), row.taken && roomBehind);
      if (taken) {
        (void)full.ReadDeferredReal();
        const DeferredReal load = full.ReadDeferredReal();
        full.EndReadLine();
        EXPECT_EQ(Bits(ShortDecimalValue(DigitsOfLanes(*taken))), Bits(load.Value()));
        EXPECT_EQ(shortcut.LastToken(), full.LastToken());
        EXPECT_EQ(shortcut.LineNumber(), full.LineNumber());
      }
      // From here on both readers read in full, and must agree. The code
      // is the process's, so each read's is taken before the other reads.
      for (int step = 0; step < 4; ++step) {
        const DeferredReal a = shortcut.ReadDeferredReal();
        const std::uint16_t codeOfA = TakeIoErrorCode();
        const DeferredReal b = full.ReadDeferredReal();
        EXPECT_EQ(codeOfA, TakeIoErrorCode());
        EXPECT_EQ(Bits(a.Value()), Bits(b.Value()));
        EXPECT_EQ(shortcut.LastToken(), full.LastToken());
        EXPECT_EQ(shortcut.LineNumber(), full.LineNumber());
      }
    }
  }
}

// ReadExpectedReal meets only the very bytes it expects, behind one blank
// at most, and otherwise reads as ReadDeferredReal does.
TEST_F(TextReaderTest, AnExpectedTokenIsMetOnlyByItsOwnBytes) {
  struct Row {
    std::string bytes;
    bool met;
  };
  const Row rows[] = {
      {"12 ", true},   {" 12\r", true},  {"  12 ", true}, {"12", false},  {"012 ", false},
      {"12.0 ", false}, {"123 ", false}, {"1 ", false},   {"12\x1a", true}, {"12x ", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.bytes);
    host.Reset();
    host.files["a"] = row.bytes;
    host.files["b"] = row.bytes;
    TextReader expecting("a");
    TextReader full("b");
    expecting.Open();
    full.Open();
    (void)expecting.SeekEndOfLine();  // the data read, with nothing consumed
    (void)full.SeekEndOfLine();
    const TextReader::ExpectedRead read = expecting.ReadExpectedReal(ExpectedToken::Of('1' | '2' << 8, 2));
    const std::uint16_t codeOfExpecting = TakeIoErrorCode();
    const DeferredReal real = full.ReadDeferredReal();
    EXPECT_EQ(codeOfExpecting, TakeIoErrorCode());
    EXPECT_EQ(read.met, row.met);
    EXPECT_EQ(Bits(read.met ? ExtendedFromUnsigned(12) : read.real.Value()), Bits(real.Value()));
    EXPECT_EQ(expecting.LastToken(), full.LastToken());
    EXPECT_EQ(expecting.SeekEndOfFile(), full.SeekEndOfFile());
  }
}
