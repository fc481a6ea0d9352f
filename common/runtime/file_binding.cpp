/*
 * Turns a name into an open handle, or borrows a standard stream, and leaves failures as the
 * pending I/O code.
 */
#include "file_binding.h"

#include "host_codes.h"
#include "io_error.h"

namespace kit {
namespace runtime {

using kit::host::CodeFileNotOpen;
using kit::host::CurrentHost;
using kit::host::Host;
using kit::host::HostHandle;
using kit::host::HostOutcome;
using kit::host::StandardInputHandle;
using kit::host::StandardOutputHandle;

void FileBinding::OpenForReading() { Bind(StandardInputHandle, &Host::OpenForReading); }

void FileBinding::CreateForWriting() { Bind(StandardOutputHandle, &Host::CreateForWriting); }

void FileBinding::Bind(HostHandle standardStream, HostOutcome (Host::*open)(const char*)) {
  if (BorrowsStandardStream()) {
    handle_ = standardStream;
    open_ = true;
    return;
  }
  const HostOutcome outcome = (CurrentHost().*open)(name_.c_str());
  // Returns before handle_ and open_ change, so a refused open leaves the binding closed.
  if (outcome.error != 0) return SetIoError(outcome.error);
  handle_ = static_cast<HostHandle>(outcome.value);
  open_ = true;
}

void FileBinding::Close() {
  if (!open_) return SetIoError(CodeFileNotOpen);
  // Cleared before the system is asked, so that a second Close gives 103 instead of closing the
  // handle again, even after a failure.
  open_ = false;
  if (BorrowsStandardStream()) return;
  const std::uint16_t code = CurrentHost().Close(handle_);
  if (code != 0) SetIoError(code);
}

void FileBinding::Delete() {
  const std::uint16_t code = CurrentHost().Remove(name_.c_str());
  // Success leaves an earlier pending code standing; a failure replaces it.
  if (code != 0) SetIoError(code);
}

}  // namespace runtime
}  // namespace kit
