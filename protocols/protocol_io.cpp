#include "protocol_io.h"

bool WriteAll(HostHandle handle, std::string_view text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  std::size_t left = text.size();
  while (left > 0) {
    const HostOutcome outcome = CurrentHost().Write(handle, bytes, left);
    if (outcome.error != 0 || outcome.value <= 0) return false;
    bytes += outcome.value;
    left -= static_cast<std::size_t>(outcome.value);
  }
  return true;
}

std::uint16_t WriteWholeFile(const std::string& name, std::string_view text) {
  const HostOutcome created = CurrentHost().CreateForWriting(name.c_str());
  if (created.error != 0) return created.error;
  const auto handle = static_cast<HostHandle>(created.value);
  const bool written = WriteAll(handle, text);
  const std::uint16_t closed = CurrentHost().Close(handle);
  // A short write with no code of its own is a full disk.
  if (!written) return 101;
  return closed;
}
