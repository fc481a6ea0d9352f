// The reader on any file, through any sequence of its operations, under the
// old programs' reading or any other choice of options, held operation by
// operation against the plain model of reader_model.h:
//   - every result (integer, real to the bit, seek answer, line number),
//     the pending code and the last token's text after every operation are
//     the model's;
//   - the host is asked for bytes exactly when the model's buffer of one
//     block runs out and the next byte is needed (or, where a byte-order
//     mark is skipped, while the bytes at the start only begin one), at the
//     same file offsets, always for a whole block, never once the
//     end-of-file mark has been handed over, and never on a handle that is
//     not open;
//   - no reading operation allocates.
// The two reads that expect a token (ReadExpectedReal, ReadCommonLine) are
// held to the model's ReadReal, and ReadReal, ReadReal and EndReadLine: where
// they take their shortcut, the model must give the very same values, texts
// and positions without a read, and where they do not, nothing happens that
// the model's full reads would not do.
//
// Since the model stops at the first 1Ah, whatever stands behind it cannot
// change any result; since the host gives the file in reads of sizes chosen
// here, neither can the way the bytes arrive.
//
// A closed reader's line is not asked for; the harness takes it as 1.
//
// Input: byte 0 the count of read sizes (bits 0-1, plus one), whether one
// read fails (bit 2), and the options: an LF alone ends a line (bit 3),
// blocks of 64 KiB instead of 128 bytes (bit 4), a byte-order mark at the
// start is skipped (bit 5); bytes 1-4 the read sizes (1 to 128, or 255 for
// as much as the reader asks); bytes 5-6 the offset from which a read fails
// and byte 7 its code (150 to 181); byte 8 the number of operations (1 to
// 64), then one byte for each (low bits: which; bit 7: the statement ends
// there and its code is taken); the rest is the file. The reader is opened
// first.

#include <sanitizer/allocator_interface.h>

#include <algorithm>
#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz_bytes.h"
#include "fuzz_failure.h"
#include "host.h"
#include "host_codes.h"
#include "io_error.h"
#include "reader_model.h"
#include "text_reader.h"

namespace {

using namespace kit::host;
using namespace kit::extended;
using namespace kit::runtime;
using namespace kit::text;

constexpr char FileName[] = "file";

// One file under the reader, given by a ReadPlan, that can be hidden so that
// Open fails. Each read is checked the moment it is made against the reads
// the model expects of the operation, and so is every call that a reader
// should never make; the first fault is kept as a message. Nothing here
// allocates once a run has started.
class PlannedFileHost final : public Host {
 public:
  bool hidden = false;

  void Start(kit::TextView file, const ReadPlan& plan, std::size_t blockSize) {
    file_ = file;
    plan_ = &plan;
    blockSize_ = blockSize;
    handle_ = -1;
    readCount_ = 0;
    failed_ = false;
    fault_[0] = '\0';
  }

  // The reads the next operation must make, and no others.
  void Expect(const std::vector<std::size_t>& reads) {
    expected_ = &reads;
    expectedAt_ = 0;
  }
  void EndOperation() {
    if (expectedAt_ < expected_->size()) {
      Fault("no read at offset %zu, where the buffer is used up and the next byte is needed",
            (*expected_)[expectedAt_]);
    }
  }

  const char* FirstFault() const { return fault_[0] != '\0' ? fault_ : nullptr; }
  bool HasOpenFile() const { return handle_ != -1; }

  HostOutcome OpenForReading(const char* name) override {
    if (handle_ != -1) Fault("a second open while the file is open");
    if (hidden || kit::TextView(name) != FileName) return {0, CodeNoSuchFile};
    handle_ = nextHandle_++;
    offset_ = 0;
    return {handle_, 0};
  }

  HostOutcome Read(HostHandle handle, std::uint8_t* bytes, std::size_t capacity) override {
    if (handle != handle_ || handle_ == -1) {
      Fault("a read of handle %lld, which is not open", static_cast<long long>(handle));
      return {0, 9};
    }
    if (capacity != blockSize_) Fault("a read of %zu bytes, not a block of %zu", capacity, blockSize_);
    if (expectedAt_ >= expected_->size()) {
      Fault("a read at offset %zu that the operation does not need", offset_);
    } else if ((*expected_)[expectedAt_] != offset_) {
      Fault("a read at offset %zu, where the next one is due at %zu", offset_, (*expected_)[expectedAt_]);
    }
    ++expectedAt_;
    const std::size_t readNumber = readCount_++;
    if (!failed_ && offset_ >= plan_->failFrom) {
      failed_ = true;
      return {0, plan_->failureCode};
    }
    const std::size_t count = std::min({capacity, plan_->SizeOfRead(readNumber), file_.size() - offset_});
    std::memcpy(bytes, file_.data() + offset_, count);
    offset_ += count;
    return {static_cast<std::int64_t>(count), 0};
  }

  std::uint16_t Close(HostHandle handle) override {
    if (handle != handle_ || handle_ == -1) Fault("a close of handle %lld, which is not open", static_cast<long long>(handle));
    handle_ = -1;
    return 0;
  }

  HostOutcome CreateForWriting(const char*) override {
    Fault("a reader created a file");
    return {0, CodeAccessDenied};
  }
  HostOutcome Write(HostHandle, const std::uint8_t*, std::size_t) override {
    Fault("a reader wrote");
    return {0, CodeAccessDenied};
  }
  std::uint16_t Remove(const char*) override {
    Fault("a reader deleted a file");
    return CodeAccessDenied;
  }
  bool IsCharacterDevice(HostHandle) override { return false; }
  void PrepareSignals(void (*)(int)) override {}
  [[noreturn]] void Exit(int status) override {
    Require(false, "the reader ended the program with status %d", status);
    std::abort();
  }

 private:
  [[gnu::format(printf, 2, 3)]] void Fault(const char* format, ...) {
    if (fault_[0] != '\0') return;
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(fault_, sizeof fault_, format, arguments);
    va_end(arguments);
  }

  kit::TextView file_;
  const ReadPlan* plan_ = nullptr;
  std::size_t blockSize_ = 0;
  HostHandle handle_ = -1;
  HostHandle nextHandle_ = 3;
  std::size_t offset_ = 0;
  std::size_t readCount_ = 0;
  bool failed_ = false;
  const std::vector<std::size_t>* expected_ = nullptr;
  std::size_t expectedAt_ = 0;
  char fault_[160] = {};
};

PlannedFileHost host;

// Counted by the allocator itself, so that an allocation anywhere under a
// reading operation is seen, however deep.
thread_local std::size_t allocationCount = 0;
void CountAllocation(const volatile void*, std::size_t) { ++allocationCount; }
void IgnoreRelease(const volatile void*) {}

enum class Operation {
  ReadInteger,
  ReadReal,
  EndReadLine,
  SeekEndOfLine,
  SeekEndOfFile,
  Close,
  Open,
  OpenWhileHidden,
  TakeCode,
  LineNumber,
  // The reads a judgement makes where it expects a token: each expects the
  // decimal text of one more than the one before, as the hours go up.
  ReadExpectedReal,
  ReadCommonLine,
};
constexpr int OperationCount = 12;
constexpr const char* OperationNames[OperationCount] = {
    "ReadInteger", "ReadDeferredReal", "EndReadLine",      "SeekEndOfLine",   "SeekEndOfFile",
    "Close",       "Open",             "Open (no file)",   "TakeIoErrorCode", "LineNumber",
    "ReadExpectedReal", "ReadCommonLine",
};

// The decimal text of `number` as a token to expect, and the text itself.
struct Expectation {
  ExpectedToken token;
  char text[24] = {};
  std::size_t length = 0;

  explicit Expectation(std::uint32_t number) {
    length = static_cast<std::size_t>(std::snprintf(text, sizeof text, "%u", number));
    if (length <= 8) token = ExpectedToken::Of(LoadLowFirst(reinterpret_cast<const std::uint8_t*>(text)), length);
  }
  kit::TextView Text() const { return {text, length}; }
};

// What one operation gave, in a form that both readers fill alike.
struct Outcome {
  std::int64_t integer = 0;  // an integer read, a seek's answer, a taken code
  std::uint16_t exponentField = 0;
  std::uint64_t significand = 0;
  // A real's token, in a store of its own so that taking it allocates
  // nothing.
  char text[TextReader::RealTokenLimit] = {};
  std::size_t textLength = 0;
  kit::TextView Text() const { return {text, textLength}; }
  bool operator==(const Outcome& other) const {
    return integer == other.integer && exponentField == other.exponentField && significand == other.significand &&
           Text() == other.Text();
  }
};

Outcome RealOutcome(Extended value, kit::TextView text) {
  Outcome outcome{0, ExponentField(value), Significand(value)};
  if (!text.empty()) std::memcpy(outcome.text, text.data(), std::min(text.size(), sizeof outcome.text));
  outcome.textLength = text.size();
  return outcome;
}

Outcome RunOnModel(Operation operation, ReaderModel& model, std::uint16_t& modelCode) {
  switch (operation) {
    case Operation::ReadInteger: return {model.ReadInteger()};
    case Operation::ReadReal: {
      const Extended value = model.ReadReal();
      return RealOutcome(value, model.LastToken());
    }
    case Operation::EndReadLine: model.EndReadLine(); return {};
    case Operation::SeekEndOfLine: return {model.SeekEndOfLine()};
    case Operation::SeekEndOfFile: return {model.SeekEndOfFile()};
    case Operation::Close: model.Close(); return {};
    case Operation::Open: model.Open(true); return {};
    case Operation::OpenWhileHidden: model.Open(false); return {};
    case Operation::TakeCode: return {std::exchange(modelCode, std::uint16_t{0})};
    case Operation::LineNumber: return {model.LineNumber()};
    case Operation::ReadExpectedReal:
    case Operation::ReadCommonLine: break;
  }
  return {};
}

Outcome RunOnReader(Operation operation, TextReader& reader) {
  switch (operation) {
    case Operation::ReadInteger: return {reader.ReadInteger()};
    case Operation::ReadReal: {
      const DeferredReal real = reader.ReadDeferredReal();
      return RealOutcome(real.Value(), reader.LastToken());
    }
    case Operation::EndReadLine: reader.EndReadLine(); return {};
    case Operation::SeekEndOfLine: return {reader.SeekEndOfLine()};
    case Operation::SeekEndOfFile: return {reader.SeekEndOfFile()};
    case Operation::Close: reader.Close(); return {};
    case Operation::Open: reader.Open(); return {};
    case Operation::OpenWhileHidden: {
      host.hidden = true;
      reader.Open();
      host.hidden = false;
      return {};
    }
    case Operation::TakeCode: return {TakeIoErrorCode()};
    case Operation::LineNumber: return {reader.IsOpen() ? reader.LineNumber() : 1};
    case Operation::ReadExpectedReal:
    case Operation::ReadCommonLine: break;
  }
  return {};
}

// ReadExpectedReal against the model's ReadReal, which it must equal in
// every effect: where it meets the expected token, the model's token is that
// text and its value that number.
Outcome ReadExpected(const Expectation& expected, std::uint32_t number, ReaderModel& model, TextReader& reader,
                     Outcome& modelOutcome, std::vector<std::size_t>& modelReads, std::size_t& allocations) {
  const Extended modelValue = model.ReadReal();
  modelOutcome = RealOutcome(modelValue, model.LastToken());
  modelReads = model.TakeReads();
  host.Expect(modelReads);
  const std::size_t allocationsBefore = allocationCount;
  const TextReader::ExpectedRead read = reader.ReadExpectedReal(expected.token);
  allocations = allocationCount - allocationsBefore;
  if (!read.met) return RealOutcome(read.real.Value(), reader.LastToken());
  Require(model.LastToken() == expected.Text(), "ReadExpectedReal met \"%s\" where the token is \"%s\"", expected.text,
          model.LastToken().c_str());
  return RealOutcome(ExtendedFromUnsigned(number), reader.LastToken());
}

// ReadCommonLine, made first: where it takes the line, the model's
// ReadReal, ReadReal and EndReadLine must give the same, with the same
// first token and without a read; where it does not, nothing has happened.
Outcome ReadCommon(const Expectation& expected, ReaderModel& model, TextReader& reader, Outcome& modelOutcome,
                   std::size_t& allocations) {
  static const std::vector<std::size_t> noReads;
  host.Expect(noReads);
  const std::size_t allocationsBefore = allocationCount;
  const kit::Optional<DecimalLanes> lanes = reader.ReadCommonLine(expected.token);
  allocations = allocationCount - allocationsBefore;
  if (!lanes) return modelOutcome = Outcome{};
  (void)model.ReadReal();
  Require(model.LastToken() == expected.Text(), "ReadCommonLine took \"%s\" where the token is \"%s\"", expected.text,
          model.LastToken().c_str());
  const Extended modelValue = model.ReadReal();
  modelOutcome = RealOutcome(modelValue, model.LastToken());
  model.EndReadLine();
  Require(model.TakeReads().empty(), "ReadCommonLine took a line that the model reads on for");
  return RealOutcome(ShortDecimalValue(DigitsOfLanes(*lanes)), reader.LastToken());
}

// The read plan, and in `options` the reader's options.
ReadPlan PlanFrom(FuzzBytes& bytes, ReaderOptions& options) {
  ReadPlan plan;
  const std::uint8_t shape = bytes.Byte();
  plan.sizeCount = 1 + (shape & 3u);
  if ((shape & 8) != 0) options.lineEnds = LineEndRule::CarriageReturnOrLineFeed;
  if ((shape & 16) != 0) options.blockSize = 64 * 1024;
  if ((shape & 32) != 0) options.byteOrderMark = ByteOrderMark::SkippedAtStart;
  for (std::size_t& size : plan.sizes) {
    const std::uint8_t byte = bytes.Byte();
    size = byte == 255 ? SIZE_MAX : 1u + byte % 128u;
  }
  const auto failFrom = static_cast<std::size_t>(bytes.Unsigned(2));
  const auto failureCode = static_cast<std::uint16_t>(150 + bytes.Byte() % 32);
  if ((shape & 4) != 0) {
    plan.failFrom = failFrom;
    plan.failureCode = failureCode;
  }
  return plan;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  __sanitizer_install_malloc_and_free_hooks(CountAllocation, IgnoreRelease);
  SetHost(&host);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzBytes bytes(data, size);
  ReaderOptions options;
  const ReadPlan plan = PlanFrom(bytes, options);
  std::vector<std::uint8_t> operations(1 + bytes.Byte() % 64u);
  for (std::uint8_t& operation : operations) operation = bytes.Byte();
  const kit::TextView file = bytes.Rest();

  IoErrorCode = 0;
  host.Start(file, plan, options.blockSize);
  std::uint16_t modelCode = 0;
  ReaderModel model(file, modelCode, &plan, options);
  TextReader reader(FileName, options);

  operations.insert(operations.begin(), static_cast<std::uint8_t>(Operation::Open));
  std::uint32_t expectedNumber = 1;
  for (std::size_t step = 0; step < operations.size(); ++step) {
    const auto operation = static_cast<Operation>((operations[step] & 0x7F) % OperationCount);
    const bool statementEnds = (operations[step] & 0x80) != 0;
    const char* name = OperationNames[static_cast<int>(operation)];

    Outcome expected;
    Outcome got;
    std::vector<std::size_t> expectedReads;
    std::size_t allocations = 0;
    if (operation == Operation::ReadExpectedReal || operation == Operation::ReadCommonLine) {
      const Expectation expectation(expectedNumber);
      got = operation == Operation::ReadExpectedReal
                ? ReadExpected(expectation, expectedNumber, model, reader, expected, expectedReads, allocations)
                : ReadCommon(expectation, model, reader, expected, allocations);
      ++expectedNumber;
    } else {
      expected = RunOnModel(operation, model, modelCode);
      expectedReads = model.TakeReads();
      host.Expect(expectedReads);
      const std::size_t allocationsBefore = allocationCount;
      got = RunOnReader(operation, reader);
      allocations = allocationCount - allocationsBefore;
    }
    host.EndOperation();

    Require(host.FirstFault() == nullptr, "step %zu, %s, at file offset %zu: %s", step, name, model.Position(),
            host.FirstFault());
    Require(got == expected,
            "step %zu, %s, at file offset %zu: gives %" PRId64 " / %04X %016" PRIX64 " \"%.*s\", the model %" PRId64
            " / %04X %016" PRIX64 " \"%.*s\"",
            step, name, model.Position(), got.integer, got.exponentField, got.significand,
            static_cast<int>(got.textLength), got.text, expected.integer, expected.exponentField,
            expected.significand, static_cast<int>(expected.textLength), expected.text);
    Require(IoErrorCode == modelCode, "step %zu, %s, at file offset %zu: leaves code %u, the model %u", step, name,
            model.Position(), IoErrorCode, modelCode);
    // The last token's text outlives every refill and every reopening up to
    // the next read that collects one.
    Require(reader.LastToken() == kit::TextView(model.LastToken()),
            "step %zu, %s, at file offset %zu: the last token is \"%.*s\", the model's \"%s\"", step, name,
            model.Position(), static_cast<int>(reader.LastToken().size()), reader.LastToken().data(),
            model.LastToken().c_str());
    if (operation != Operation::Open && operation != Operation::OpenWhileHidden && operation != Operation::Close) {
      Require(allocations == 0, "step %zu, %s allocates %zu times", step, name, allocations);
    }
    if (statementEnds) {
      IoErrorCode = 0;
      modelCode = 0;
    }
  }

  if (reader.IsOpen()) reader.Close();
  Require(!host.HasOpenFile(), "the reader is closed, but its file is not");
  IoErrorCode = 0;
  return 0;
}
