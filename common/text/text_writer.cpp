#include "text_writer.h"

#include <atomic>
#include <cstring>

#include "host_codes.h"
#include "io_error.h"

namespace {
// A namespace-scope object, initialised before main, so that the keyboard
// interrupt, which start-up installs, can reach it without a guard.
TextWriter standardOutput{std::string_view{}};
}  // namespace

void TextWriter::Add(const char* bytes, std::size_t count) {
  while (count > 0) {
    const std::size_t room = BufferSize - pending_;
    const std::size_t chunk = count < room ? count : room;
    std::memcpy(buffer_ + pending_, bytes, chunk);
    // The bytes must be in the buffer before the count that an interrupt
    // reads says so.
    std::atomic_signal_fence(std::memory_order_release);
    pending_ = pending_ + chunk;
    bytes += chunk;
    count -= chunk;
    if (pending_ == BufferSize) WriteOut();
  }
}

void TextWriter::WriteOut() {
  const std::size_t count = pending_;
  if (count == 0) return;
  pending_ = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  const HostOutcome outcome = CurrentHost().Write(handle_, buffer_, count);
  if (outcome.error != 0) {
    SetIoError(outcome.error);
  } else if (!isDevice_ && static_cast<std::size_t>(outcome.value) < count) {
    SetIoError(CodeDiskFull);
  }
}

void TextWriter::Open() {
  if (open_) Close();
  pending_ = 0;
  open_ = true;
  if (name_.empty()) {
    handle_ = StandardOutputHandle;
  } else {
    const HostOutcome outcome = CurrentHost().CreateForWriting(name_.c_str());
    if (outcome.error != 0) {
      SetIoError(outcome.error);
      open_ = false;
      return;
    }
    handle_ = static_cast<HostHandle>(outcome.value);
  }
  isDevice_ = CurrentHost().IsCharacterDevice(handle_);
}

void TextWriter::WriteTextSlowly(const char* bytes, std::size_t count) {
  if (!MayProceed(open_, CodeNotOpenForOutput)) return;
  Add(bytes, count);
}

void TextWriter::EndWriteLineSlowly() {
  if (!MayProceed(open_, CodeNotOpenForOutput)) return;
  Add("\r\n", 2);
  if (isDevice_) WriteOut();
}

void TextWriter::Close() {
  if (!open_) {
    SetIoError(CodeFileNotOpen);
    return;
  }
  WriteOut();
  // The writer of the empty name borrows standard output and leaves it open.
  if (!name_.empty()) {
    const std::uint16_t code = CurrentHost().Close(handle_);
    if (code != 0) SetIoError(code);
  }
  open_ = false;
}

TextWriter& StandardOutput() { return standardOutput; }

void WriteOutStandardOutputAtEnd() {
  if (!standardOutput.open_) return;
  {
    // A failure here is not reported: the program's end is already decided.
    const PendingCodeGuard guard;
    standardOutput.WriteOut();
  }
  standardOutput.open_ = false;
}
