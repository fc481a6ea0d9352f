// The text reader on the checker's own kind of file: about 16 MB of lines of
// an hour and a load ("123 0.912345" CR LF), read with the checker's pattern
// (ReadDeferredReal and its value twice, SeekEndOfLine, EndReadLine, the end
// of a statement after each). One iteration reads the whole file.
//
// FromMemory serves the file from memory, one virtual Read per block and no
// system call behind it: the reader's scanning plus the conversions.
// ScanOnly makes the same pass with seeks alone, no token collected or
// converted: the scanning by itself. FromPageCache reads a real file in /tmp
// through the operating system, one read call per block. Each runs in three
// ways (the argument): 0 the legacy checker's reading (the old rule, 128-byte
// blocks), 1 the protocol programs' (an LF alone also ends a line, 64 KiB
// blocks) on the same CR LF file, 2 the protocol programs' on the file with
// LF lines.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "extended_add.h"
#include "extended_to_double.h"
#include "host.h"
#include "io_error.h"
#include "statement_end.h"
#include "text_reader.h"

using namespace kit::test_support;

namespace {

using namespace kit::host;
using namespace kit::extended;
using namespace kit::runtime;
using namespace kit::text;

// The place the statements' failures would name; a failure ends the pass.
constexpr ErrorPlace Statement = SourceUnit{0x0012}.At(0x002F);

constexpr std::size_t TargetSize = 16u << 20;
constexpr HostHandle FileHandle = 3;

struct CheckerFile {
  std::string bytes;
  std::int64_t lines = 0;
  // The sum of all loads in millionths, for the reads to be checked against.
  std::int64_t loadMillionths = 0;
};

// Hours counting up from 1 and loads of six decimals from a simple
// congruential sequence, so that the token lengths and digits vary as in a
// real answer file; lines end in CR LF, or in LF alone.
const CheckerFile& TheFile(bool lineFeedOnly = false) {
  const auto make = [](bool withLineFeedsOnly) {
    CheckerFile made;
    made.bytes.reserve(TargetSize + 32);
    std::uint32_t state = 12345;
    char line[32];
    while (made.bytes.size() < TargetSize) {
      state = state * 1103515245u + 12345u;
      const std::uint32_t load = (state >> 8) % 1000000u;
      ++made.lines;
      made.loadMillionths += load;
      const int length = std::snprintf(line, sizeof line, withLineFeedsOnly ? "%lld 0.%06u\n" : "%lld 0.%06u\r\n",
                                       static_cast<long long>(made.lines), load);
      made.bytes.append(line, static_cast<std::size_t>(length));
    }
    return made;
  };
  static const CheckerFile withCarriageReturns = make(false);
  static const CheckerFile withLineFeeds = make(true);
  return lineFeedOnly ? withLineFeeds : withCarriageReturns;
}

// A host with one regular file held in memory.
class MemoryHost final : public Host {
 public:
  explicit MemoryHost(const std::string& bytes) : bytes_(bytes) {}

  HostOutcome OpenForReading(const char*) override {
    position_ = 0;
    return {FileHandle, 0};
  }
  HostOutcome CreateForWriting(const char*) override { return {0, 5}; }
  HostOutcome Read(HostHandle, std::uint8_t* bytes, std::size_t capacity) override {
    const std::size_t count = std::min(capacity, bytes_.size() - position_);
    std::memcpy(bytes, bytes_.data() + position_, count);
    position_ += count;
    return {static_cast<std::int64_t>(count), 0};
  }
  HostOutcome Write(HostHandle, const std::uint8_t*, std::size_t) override { return {0, 5}; }
  std::uint16_t Close(HostHandle) override { return 0; }
  std::uint16_t Remove(const char*) override { return 0; }
  bool IsCharacterDevice(HostHandle) override { return false; }
  void PrepareSignals(void (*)(int)) override {}
  [[noreturn]] void Exit(int) override { __builtin_trap(); }

 private:
  const std::string& bytes_;
  std::size_t position_ = 0;
};

// One pass in the checker's pattern; false when the values read are not the
// file's.
bool ReadAsTheCheckerDoes(const char* name, const CheckerFile& file, const ReaderOptions& reading) {
  TextReader reader(name, reading);
  reader.Open();
  if (EndStatement(Statement)) return false;
  std::int64_t hourSum = 0;
  Extended loadSum{};
  for (std::int64_t line = 0; line < file.lines; ++line) {
    const Extended hour = reader.ReadDeferredReal().Value();
    const Extended load = reader.ReadDeferredReal().Value();
    if (EndStatement(Statement)) return false;
    const bool lineEnds = reader.SeekEndOfLine();
    if (EndStatement(Statement)) return false;
    reader.EndReadLine();
    if (EndStatement(Statement)) return false;
    if (!lineEnds) return false;
    hourSum += static_cast<std::int64_t>(ExtendedToDouble(hour));
    loadSum = Add(loadSum, load).value;
  }
  const bool atEnd = reader.SeekEndOfFile();
  if (EndStatement(Statement)) return false;
  reader.Close();
  if (EndStatement(Statement)) return false;
  const std::int64_t expectedHours = file.lines * (file.lines + 1) / 2;
  const double expectedLoads = static_cast<double>(file.loadMillionths) / 1000000;
  const double loadError = ExtendedToDouble(loadSum) - expectedLoads;
  return atEnd && hourSum == expectedHours && loadError < 1e-3 && loadError > -1e-3;
}

ReaderOptions ReadingOf(const benchmark::State& state) {
  if (state.range(0) == 0) return {};
  return {.lineEnds = LineEndRule::CarriageReturnOrLineFeed, .blockSize = 64 * 1024};
}
const CheckerFile& FileOf(const benchmark::State& state) { return TheFile(state.range(0) == 2); }

void Report(benchmark::State& state, const CheckerFile& file, bool correct) {
  if (!correct) {
    state.SkipWithError("the values read are not the file's");
    return;
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.bytes.size()));
  // Items are tokens: two a line.
  state.SetItemsProcessed(state.iterations() * 2 * file.lines);
}

void FromMemory(benchmark::State& state) {
  const CheckerFile& file = FileOf(state);
  MemoryHost host(file.bytes);
  Host* const previous = SetHost(&host);
  IoErrorCode = 0;
  bool correct = true;
  const ReaderOptions reading = ReadingOf(state);
  for (auto _ : state) correct = ReadAsTheCheckerDoes("out.txt", file, reading) && correct;
  SetHost(previous);
  Report(state, file, correct);
}
BENCHMARK(FromMemory)->Unit(benchmark::kMillisecond)->DenseRange(0, 2);

// The same pass with the tokens skipped by the seeks: what remains is the
// byte loops, the refills and the line ends.
void ScanOnly(benchmark::State& state) {
  const CheckerFile& file = FileOf(state);
  MemoryHost host(file.bytes);
  Host* const previous = SetHost(&host);
  IoErrorCode = 0;
  std::int64_t lines = 0;
  const ReaderOptions reading = ReadingOf(state);
  for (auto _ : state) {
    TextReader reader("out.txt", reading);
    reader.Open();
    lines = 0;
    while (!reader.SeekEndOfFile()) {
      reader.EndReadLine();
      ++lines;
    }
    reader.Close();
  }
  SetHost(previous);
  Report(state, file, IoErrorCode == 0 && lines == file.lines);
}
BENCHMARK(ScanOnly)->Unit(benchmark::kMillisecond)->DenseRange(0, 2);

void FromPageCache(benchmark::State& state) {
  const CheckerFile& file = FileOf(state);
  char name[] = "/tmp/reader-bench-XXXXXX";
  const int handle = ::mkstemp(name);
  bool written = handle >= 0 && ::write(handle, file.bytes.data(), file.bytes.size()) ==
                                    static_cast<ssize_t>(file.bytes.size());
  if (handle >= 0) ::close(handle);
  if (!written) {
    state.SkipWithError("cannot write the file in /tmp");
    return;
  }
  IoErrorCode = 0;
  // A first pass outside the timing brings the file into the page cache.
  const ReaderOptions reading = ReadingOf(state);
  bool correct = ReadAsTheCheckerDoes(name, file, reading);
  for (auto _ : state) correct = ReadAsTheCheckerDoes(name, file, reading) && correct;
  ::unlink(name);
  Report(state, file, correct);
}
BENCHMARK(FromPageCache)->Unit(benchmark::kMillisecond)->DenseRange(0, 2);

}  // namespace
