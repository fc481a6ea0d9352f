// The refill that keeps the unread tail of a block in front of the next one,
// seen through the reader's operations: for both block sizes and for every
// amount k of a token's bytes (0 to 64) that stands in front of a block's
// end, a file of whole blocks puts a token there at each of four boundaries,
// ending with the block (so that the byte behind it is the next block's
// first) or cut by it, and every value, token text, line number and read is
// held to what the file says. Each read is a whole block behind the kept bytes, so the window is as
// full as it gets; the reader lies on the heap at its own size, so that a
// window that puts the data a byte too far runs out of its storage, which
// the sanitizers catch.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "extended_bits.h"
#include "fake_host.h"
#include "io_error.h"
#include "parse_integer.h"
#include "parse_real.h"
#include "text_reader.h"

using namespace kit::test_support;

namespace {

using namespace kit::host;
using namespace kit::runtime;
using namespace kit::text;

constexpr std::size_t RealLimit = TextReader::RealTokenLimit;
constexpr std::size_t IntegerLimit = TextReader::IntegerTokenLimit;
constexpr std::size_t BlocksInFile = 5;

// `length` bytes of `pattern`, over and over.
std::string Repeated(std::string_view pattern, std::size_t length) {
  std::string text;
  while (text.size() < length) text += pattern;
  text.resize(length);
  return text;
}

// The file of one block size and one k, its tokens laid out so that each
// has k bytes in front of the end of a block and, as far as the limits let
// them, `past` bytes behind it:
//   line 1-3  empty lines at the start of block 1
//   line 4    "7 " and the real `first`, ending in block 2 (or with it)
//   line 5    "8 " and `second` in front of the end of block 2: an integer
//             for k up to 32, else a real one byte longer than the reader
//             takes
//   line 6    "9 0.5", blanks, and `word`, which only EndReadLine passes,
//             in front of the end of block 3
//   line 7-8  empty lines in block 4
//   line 9    the real `last` in front of the end of block 4
//   line 10   blanks up to the end of block 5, which ends the file; one
//             line end just in front of it
struct Layout {
  std::size_t block;
  std::size_t kept;
  std::string first, second, word, last;
  std::string file;

  Layout(std::size_t blockSize, std::size_t k, std::size_t past)
      : block(blockSize), kept(k), file(BlocksInFile * blockSize, ' ') {
    // At k = 64 a real fills the limit right up to the boundary.
    const std::size_t realLength = std::min(kept + past, RealLimit);
    first = realLength < 3 ? Repeated("7", realLength) : "0." + Repeated("1234567890", realLength - 2);
    if (kept <= IntegerLimit) {
      // 987654321 with as many leading zeros as the length asks for, or its
      // last digits.
      const std::size_t length = std::min(kept + past, IntegerLimit);
      const std::string digits = "987654321";
      second = length >= digits.size() ? std::string(length - digits.size(), '0') + digits
                                       : digits.substr(digits.size() - length);
    } else {
      second = "5." + std::string(RealLimit - 1, '0');
    }
    word = Repeated("abc", kept + past + 1);
    last = Repeated("9876543210", realLength);

    Put(0, "\r\n\r\n\r\n");
    Put(block - kept - 2, "7 " + first + "  \r\n");
    Put(2 * block - kept - 2, "8 " + second + "  \r\n");
    Put(2 * block + 40, "9 0.5");
    Put(3 * block - kept, word + "\r\n");
    Put(3 * block + 10, "\r\n\r\n");
    Put(4 * block - kept, last + "\r\n");
    Put(BlocksInFile * block - 2, "\r\n");
  }

  void Put(std::size_t at, const std::string& text) { file.replace(at, text.size(), text); }

  // How many reads a reader has made once it has looked at the byte at
  // `offset`: every block up to the one that holds it, read when the bytes
  // before it were used up, and none beyond.
  std::size_t ReadsToSee(std::size_t offset) const { return offset / block + 1; }
};

class ByteWindowRefillTest : public ::testing::Test {
 protected:
  std::size_t Reads() const { return host.CallsOf(HostCallKind::Read).size(); }

  // The real that the reader gives must be the token `text` and its value.
  static void ExpectReal(const TextReader& reader, const DeferredReal& real, std::string_view text) {
    EXPECT_EQ(reader.LastToken(), text);
    const RealParse expected = ParseReal(text);
    ASSERT_TRUE(expected.valid) << text;
    EXPECT_EQ(Bits(real.Value()), Bits(expected.value)) << text;
  }

  // Reads the layout's file through every operation, and holds each result
  // and each read to the file.
  void ReadThrough(const Layout& layout) {
    host.Reset();
    host.files["in"] = layout.file;
    const auto reader = std::make_unique<TextReader>("in", ReaderOptions{.blockSize = layout.block});
    reader->Open();
    const std::size_t B = layout.block;
    const std::size_t k = layout.kept;

    // Line 4: the real ends with its look at the byte behind it, past the
    // boundary; one that fills the limit needs no such look.
    EXPECT_EQ(reader->ReadInteger(), 7);
    EXPECT_EQ(Reads(), 1u);
    ExpectReal(*reader, reader->ReadDeferredReal(), layout.first);
    EXPECT_EQ(reader->LastToken(), layout.first);
    const std::size_t firstEnd = B - k + layout.first.size();
    EXPECT_EQ(Reads(), layout.ReadsToSee(layout.first.size() == RealLimit ? firstEnd - 1 : firstEnd));
    EXPECT_EQ(reader->LineNumber(), 4);
    EXPECT_TRUE(reader->SeekEndOfLine());
    EXPECT_EQ(Reads(), 2u);
    reader->EndReadLine();
    EXPECT_EQ(reader->LineNumber(), 5);

    // Line 5.
    EXPECT_EQ(reader->ReadInteger(), 8);
    EXPECT_EQ(Reads(), 2u);
    const std::size_t secondStart = 2 * B - k;
    if (k <= IntegerLimit) {
      const IntegerParse expected = ParseInteger(layout.second);
      ASSERT_TRUE(expected.valid);
      EXPECT_EQ(reader->ReadInteger(), expected.value);
      EXPECT_EQ(reader->LastToken(), layout.second);
      const std::size_t end = secondStart + layout.second.size();
      EXPECT_EQ(Reads(), layout.ReadsToSee(layout.second.size() == IntegerLimit ? end - 1 : end));
    } else {
      // Split at the limit, with no look at the byte behind it: its rest
      // is a token of its own.
      ExpectReal(*reader, reader->ReadDeferredReal(), std::string_view(layout.second).substr(0, RealLimit));
      EXPECT_EQ(Reads(), layout.ReadsToSee(secondStart + RealLimit - 1));
      EXPECT_FALSE(reader->SeekEndOfLine());
      ExpectReal(*reader, reader->ReadDeferredReal(), "0");
    }
    EXPECT_TRUE(reader->SeekEndOfLine());
    EXPECT_EQ(Reads(), 3u);
    reader->EndReadLine();
    EXPECT_EQ(reader->LineNumber(), 6);

    // Line 6: the seek stops in front of the word (past the boundary where
    // no byte of it is kept); EndReadLine passes it across the boundary.
    EXPECT_EQ(reader->ReadInteger(), 9);
    ExpectReal(*reader, reader->ReadDeferredReal(), "0.5");
    EXPECT_FALSE(reader->SeekEndOfLine());
    EXPECT_EQ(Reads(), layout.ReadsToSee(3 * B - k));
    EXPECT_EQ(reader->LineNumber(), 6);
    reader->EndReadLine();
    EXPECT_EQ(Reads(), 4u);
    EXPECT_EQ(reader->LineNumber(), 7);

    // Lines 7 to 9: the seek over the empty lines stops in front of the
    // real, which is read as the first one was.
    EXPECT_FALSE(reader->SeekEndOfFile());
    EXPECT_EQ(Reads(), layout.ReadsToSee(4 * B - k));
    EXPECT_EQ(reader->LineNumber(), 9);
    ExpectReal(*reader, reader->ReadDeferredReal(), layout.last);
    const std::size_t lastEnd = 4 * B - k + layout.last.size();
    EXPECT_EQ(Reads(), layout.ReadsToSee(layout.last.size() == RealLimit ? lastEnd - 1 : lastEnd));

    // The rest is blanks up to the end of the file, which the read behind
    // the last block finds.
    EXPECT_TRUE(reader->SeekEndOfFile());
    EXPECT_EQ(reader->LineNumber(), 11);
    EXPECT_EQ(IoErrorCode, 0);
    reader->Close();

    const std::vector<HostCall> reads = host.CallsOf(HostCallKind::Read);
    ASSERT_EQ(reads.size(), BlocksInFile + 1);
    for (std::size_t i = 0; i < reads.size(); ++i) {
      EXPECT_EQ(reads[i].offset, i * B) << "read " << i;
      EXPECT_EQ(reads[i].count, B) << "read " << i;
    }
  }

  FakeHost host;
};

TEST_F(ByteWindowRefillTest, ATokenCutWithAnyAmountInFrontOfTheBoundaryReadsWhole) {
  for (const std::size_t block : {std::size_t{128}, std::size_t{64 * 1024}}) {
    for (const std::size_t past : {std::size_t{0}, std::size_t{3}}) {
      // A token needs a byte: with none in front of the boundary, some behind.
      for (std::size_t kept = past == 0 ? 1 : 0; kept <= RealLimit; ++kept) {
        SCOPED_TRACE("blocks of " + std::to_string(block) + ", " + std::to_string(kept) + " bytes kept, " +
                     std::to_string(past) + " past the boundary");
        ReadThrough(Layout(block, kept, past));
      }
    }
  }
}

}  // namespace
