#include "text_writer.h"

#include <atomic>
#include <cstring>

#include "host_codes.h"
#include "io_error.h"
#include "short_write.h"

namespace kit {
namespace text {

using kit::host::CodeFileNotOpen;
using kit::host::CodeNotOpenForOutput;
using kit::host::CurrentHost;
using kit::host::HostOutcome;
using kit::runtime::MayProceed;
using kit::runtime::PendingCodeGuard;
using kit::runtime::SetIoError;

namespace {
// A namespace-scope object, initialised before main, so that the keyboard
// interrupt, which start-up installs, can reach it without a guard.
TextWriter standardOutput{TextView{}};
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
  const HostOutcome outcome = CurrentHost().Write(file_.Handle(), buffer_, count);
  // A device may take a line short; that is no failure.
  const std::uint16_t code = isDevice_ ? outcome.error : CodeOfWrite(outcome, count);
  if (code != 0) SetIoError(code);
}

void TextWriter::Open() {
  if (file_.IsOpen()) Close();
  pending_ = 0;
  file_.CreateForWriting();
  if (file_.IsOpen()) isDevice_ = CurrentHost().IsCharacterDevice(file_.Handle());
}

void TextWriter::WriteTextSlowly(const char* bytes, std::size_t count) {
  if (!MayProceed(file_.IsOpen(), CodeNotOpenForOutput)) return;
  Add(bytes, count);
}

void TextWriter::EndWriteLineSlowly() {
  if (!MayProceed(file_.IsOpen(), CodeNotOpenForOutput)) return;
  Add("\r\n", 2);
  if (isDevice_) WriteOut();
}

void TextWriter::Close() {
  if (!file_.IsOpen()) return SetIoError(CodeFileNotOpen);
  WriteOut();
  file_.Close();
}

TextWriter& StandardOutput() { return standardOutput; }

void WriteOutStandardOutputAtEnd() {
  if (!standardOutput.file_.IsOpen()) return;
  {
    // A failure here is not reported: the program's end is already decided.
    const PendingCodeGuard guard;
    standardOutput.WriteOut();
  }
  // Standard output is borrowed: this only marks the writer closed.
  standardOutput.file_.Close();
}

}  // namespace text
}  // namespace kit
