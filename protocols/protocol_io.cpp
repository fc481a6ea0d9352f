/*
 * Pushes whole texts through the host, repeating partial writes until nothing is left; both public
 * functions share that loop, one reducing its code to a bool and the other adding creation and
 * closing of the file.
 */
#include "protocol_io.h"

#include "host_codes.h"

namespace {

// 0, the code of a refused write, or 101 when the system takes nothing.
std::uint16_t WriteEverything(HostHandle handle, std::string_view text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  std::size_t left = text.size();
  while (left > 0) {
    const HostOutcome outcome = CurrentHost().Write(handle, bytes, left);
    if (outcome.error != 0) return outcome.error;
    // A write that reports no error but takes nothing would otherwise repeat this loop forever.
    if (outcome.value <= 0) return CodeDiskFull;
    bytes += outcome.value;
    left -= static_cast<std::size_t>(outcome.value);
  }
  return 0;
}

}  // namespace

bool WriteAll(HostHandle handle, std::string_view text) { return WriteEverything(handle, text) == 0; }

std::uint16_t WriteWholeFile(const std::string& name, std::string_view text) {
  const HostOutcome created = CurrentHost().CreateForWriting(name.c_str());
  if (created.error != 0) return created.error;
  const auto handle = static_cast<HostHandle>(created.value);
  const std::uint16_t written = WriteEverything(handle, text);
  const std::uint16_t closed = CurrentHost().Close(handle);
  // The file is closed even after a failed write; the write's code wins as the earlier failure,
  // and a failed close alone still fails the call.
  return written != 0 ? written : closed;
}
