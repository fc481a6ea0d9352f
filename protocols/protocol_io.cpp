#include "protocol_io.h"

#include "host_codes.h"

namespace kit {
namespace protocols {

using kit::host::CodeDiskFull;
using kit::host::CodeNoSuchDirectory;
using kit::host::CodeNoSuchFile;
using kit::host::CurrentHost;
using kit::host::HostHandle;
using kit::host::HostOutcome;

namespace {

// 0, the code of a refused write, or 101 when the system takes nothing.
std::uint16_t WriteEverything(HostHandle handle, TextView text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  std::size_t left = text.size();
  while (left > 0) {
    const HostOutcome outcome = CurrentHost().Write(handle, bytes, left);
    if (outcome.error != 0) return outcome.error;
    if (outcome.value <= 0) return CodeDiskFull;
    bytes += outcome.value;
    left -= static_cast<std::size_t>(outcome.value);
  }
  return 0;
}

// 0 or the code of the first piece refused; none is written after it.
std::uint16_t WritePieces(HostHandle handle, Span<const TextView> pieces) {
  for (const TextView piece : pieces) {
    const std::uint16_t code = WriteEverything(handle, piece);
    if (code != 0) return code;
  }
  return 0;
}

}  // namespace

bool WriteAll(HostHandle handle, Span<const TextView> pieces) { return WritePieces(handle, pieces) == 0; }

std::uint16_t WriteAllGivingCode(HostHandle handle, Span<const TextView> pieces) {
  return WritePieces(handle, pieces);
}

std::uint16_t WriteWholeFile(const std::string& name, Span<const TextView> pieces) {
  const HostOutcome created = CurrentHost().CreateForWriting(name.c_str());
  if (created.error != 0) return created.error;
  const auto handle = static_cast<HostHandle>(created.value);
  const std::uint16_t written = WritePieces(handle, pieces);
  const std::uint16_t closed = CurrentHost().Close(handle);
  return written != 0 ? written : closed;
}

std::uint16_t LeaveNone(const std::string& name) {
  const std::uint16_t removed = CurrentHost().Remove(name.c_str());
  if (removed == 0 || removed == CodeNoSuchFile || removed == CodeNoSuchDirectory) return 0;
  return WriteWholeFile(name, TextView{});
}

bool LeaveOnly(const std::string& name, TextView text) {
  // A file that cannot be created over may still be removed (a read-only
  // file in a folder the checker may change), and one that cannot be removed
  // may still be emptied (a folder it may not change).
  return (!text.empty() && WriteWholeFile(name, text) == 0) || LeaveNone(name) == 0;
}

}  // namespace protocols
}  // namespace kit
