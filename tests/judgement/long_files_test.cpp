// The judgement of files of many blocks, on the in-memory host: 8000 hours
// whose values the block boundaries cut at every place that the lines'
// length lets them, judged as the protocol programs read (64 KiB blocks) and
// as the legacy checker reads (128-byte blocks), with the reads each file
// was asked for.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "fake_host.h"
#include "io_error.h"
#include "judgement.h"

using namespace kit::test_support;

namespace {

using namespace kit::host;
using namespace kit::runtime;
using namespace kit::text;
using namespace kit::judgement;

constexpr int Hours = 8000;

// The hour in 8 digits with leading zeros, and the load, as a line.
std::string HourLine(int hour) {
  char line[32];
  std::snprintf(line, sizeof line, "%08d 0.123456\r\n", hour);
  return line;
}

struct Read {
  std::size_t offset;
  std::size_t count;
  bool operator==(const Read&) const = default;
};

// Reads of `count` bytes at every multiple of it from 0 up to `end`.
std::vector<Read> BlocksUpTo(std::size_t end, std::size_t count) {
  std::vector<Read> reads;
  for (std::size_t offset = 0; offset <= end; offset += count) reads.push_back({offset, count});
  return reads;
}

// Each output line is the answer's line with 7 blanks around it: 26 bytes,
// so that the 64 KiB boundary falls 16 bytes into line 2521 (at 65520).
// With the blanks in front, that is the first byte of the load, which the
// blank at 65535 separates from the hour "00002521" at 65527 to 65534; with
// them behind the load, the load "0.123456" at 65529 to 65536 has 7 bytes
// in front of the boundary and its last one behind it. Every 128-byte
// boundary falls at an even place of a line, and each place comes round.
TEST(LongFilesTest, EightThousandHoursAcrossEveryBlockAreAccepted) {
  std::string answer;
  std::string blanksInFront;
  std::string blanksBehind;
  for (int hour = 1; hour <= Hours; ++hour) {
    const std::string line = HourLine(hour);
    answer += line;
    blanksInFront += "       " + line;
    blanksBehind += line.substr(0, 17) + "       \r\n";
  }
  ASSERT_EQ(answer.size(), 19u * Hours);
  ASSERT_EQ(blanksInFront.size(), 26u * Hours);
  ASSERT_EQ(blanksInFront.substr(65527, 9), "00002521 ");
  ASSERT_EQ(blanksBehind.substr(65529, 8), "0.123456");

  // As the protocol programs read: the LF rule, 64 KiB blocks, a leading
  // byte-order mark skipped; the jury's files checked and extra text kept.
  constexpr ReaderOptions ProtocolReading{.lineEnds = LineEndRule::CarriageReturnOrLineFeed,
                                          .blockSize = 64 * 1024,
                                          .byteOrderMark = ByteOrderMark::SkippedAtStart};
  const struct {
    const char* what;
    ReaderOptions reading;
    ExtraText extraText;
    JuryFiles juryFiles;
  } readings[] = {
      {"as the protocol programs read", ProtocolReading, ExtraText::Kept, JuryFiles::Checked},
      {"as the legacy checker reads", ReaderOptions{}, ExtraText::Unread, JuryFiles::Unchecked},
  };
  for (const std::string* output : {&blanksInFront, &blanksBehind}) {
    for (const auto& reading : readings) {
      SCOPED_TRACE(std::string(reading.what) + (output == &blanksInFront ? ", blanks in front" : ", blanks behind"));
      FakeHost host;
      host.files["in"] = "1 0 8000\r\n";
      host.files["ans"] = answer;
      host.files["out"] = *output;
      std::map<std::string, std::vector<Read>> reads;
      host.inject = [&](const HostCall& call) -> std::optional<HostOutcome> {
        if (call.kind == HostCallKind::Read) reads[host.NameOf(call.handle)].push_back({call.offset, call.count});
        return std::nullopt;
      };
      Outcome outcome = kit::judgement::Accepted{};
      {
        Judgement judgement("in", "ans", "out", reading.reading, reading.extraText, reading.juryFiles);
        outcome = judgement.Run();
      }
      ASSERT_TRUE(kit::HoldsAlternative<Accepted>(outcome));
      EXPECT_EQ(kit::Get<Accepted>(outcome).hourCount, 8000);
      EXPECT_EQ(IoErrorCode, 0);

      const std::size_t block = reading.reading.blockSize;
      // The input's one line lies in its first block.
      EXPECT_EQ(reads["in"], (std::vector<Read>{{0, block}}));
      // The answer is read up to its last line end, which lies in its last
      // block (152000 = 1187 * 128 + 64 = 2 * 65536 + 20928), and no
      // further: nothing is read behind the last hour.
      EXPECT_EQ(reads["ans"], BlocksUpTo(answer.size() - 1, block));
      // The output up to its end (208000 = 1625 * 128 = 3 * 65536 + 11392),
      // and once more at the end, where the last seek finds nothing.
      std::vector<Read> outputReads = BlocksUpTo(output->size() - 1, block);
      outputReads.push_back({output->size(), block});
      EXPECT_EQ(reads["out"], outputReads);
    }
  }
}

}  // namespace
