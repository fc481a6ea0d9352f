// The text writer on the generator's own kind of line ("3240001 1 1" CR LF),
// written to a regular file whose bytes the host drops: what is measured is
// the writer's formatting and buffering plus one virtual Write per 128 bytes,
// with no system call behind it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "host.h"
#include "io_error.h"
#include "statement_end.h"
#include "text_writer.h"

namespace {

using namespace kit::host;
using namespace kit::runtime;
using namespace kit::text;

// The generator's place of an event line.
constexpr ErrorPlace EventLineWritten = SourceUnit{0x0002}.At(0x001F);

constexpr HostHandle DiscardHandle = 3;
constexpr std::int32_t FirstSecond = 3240000;
constexpr std::int32_t SecondsInRun = 356400;  // the span of the generator's 99 hours
constexpr std::size_t EventLineLength = 13;    // seven digits, " 1 1", CR LF

// A host with one regular file that takes every byte and keeps none.
class DiscardingHost final : public Host {
 public:
  std::size_t bytesTaken = 0;
  std::size_t writeCalls = 0;

  HostOutcome OpenForReading(const char*) override { return {0, 2}; }
  HostOutcome CreateForWriting(const char*) override { return {DiscardHandle, 0}; }
  HostOutcome Read(HostHandle, std::uint8_t*, std::size_t) override { return {0, 0}; }
  HostOutcome Write(HostHandle, const std::uint8_t* bytes, std::size_t count) override {
    benchmark::DoNotOptimize(bytes);
    bytesTaken += count;
    ++writeCalls;
    return {static_cast<std::int64_t>(count), 0};
  }
  std::uint16_t Close(HostHandle) override { return 0; }
  std::uint16_t Remove(const char*) override { return 0; }
  bool IsCharacterDevice(HostHandle) override { return false; }
  void PrepareSignals(void (*)(int)) override {}
  [[noreturn]] void Exit(int) override { __builtin_trap(); }
};

// One iteration is one event line with the end of statement the generator
// makes after it. At the end every byte written must have reached the host, in 128-byte
// calls but for the last.
void GeneratorLines(benchmark::State& state) {
  DiscardingHost host;
  Host* const previous = SetHost(&host);
  IoErrorCode = 0;
  TextWriter writer("discarded.txt");
  writer.Open();

  std::int32_t offset = 0;
  bool failed = false;
  for (auto _ : state) {
    writer.WriteInteger(FirstSecond + offset);
    writer.WriteString(" 1 1");
    writer.EndWriteLine();
    if (EndStatement(EventLineWritten)) {
      failed = true;
      break;
    }
    if (++offset == SecondsInRun) offset = 0;
  }
  writer.Close();
  SetHost(previous);

  const std::size_t expected = static_cast<std::size_t>(state.iterations()) * EventLineLength;
  const std::size_t expectedCalls = (expected + TextWriter::BufferSize - 1) / TextWriter::BufferSize;
  if (failed || IoErrorCode != 0 || host.bytesTaken != expected || host.writeCalls != expectedCalls) {
    state.SkipWithError("the host did not receive every byte in 128-byte blocks");
    return;
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(expected));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(GeneratorLines);

// The same lines through a bare 128-byte buffer to the same host: the cost of
// formatting and one call per block and nothing else, for GeneratorLines to
// be read against.
void PlainBufferLines(benchmark::State& state) {
  DiscardingHost host;
  std::uint8_t buffer[TextWriter::BufferSize];
  std::size_t pending = 0;
  auto add = [&](const char* bytes, std::size_t count) {
    while (count > 0) {
      const std::size_t chunk = std::min(count, TextWriter::BufferSize - pending);
      std::memcpy(buffer + pending, bytes, chunk);
      pending += chunk;
      bytes += chunk;
      count -= chunk;
      if (pending == TextWriter::BufferSize) {
        host.Write(DiscardHandle, buffer, pending);
        pending = 0;
      }
    }
  };

  std::int32_t offset = 0;
  for (auto _ : state) {
    char line[EventLineLength];
    char* end = std::to_chars(line, line + 7, FirstSecond + offset).ptr;
    std::memcpy(end, " 1 1\r\n", 6);
    add(line, static_cast<std::size_t>(end + 6 - line));
    if (++offset == SecondsInRun) offset = 0;
  }
  if (pending > 0) host.Write(DiscardHandle, buffer, pending);

  const std::size_t expected = static_cast<std::size_t>(state.iterations()) * EventLineLength;
  if (host.bytesTaken != expected) {
    state.SkipWithError("the host did not receive every byte");
    return;
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(expected));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PlainBufferLines);

}  // namespace
