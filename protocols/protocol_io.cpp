#include "protocol_io.h"

#include "file_binding.h"
#include "host_codes.h"
#include "io_error.h"
#include "short_write.h"

namespace kit {
namespace protocols {

using kit::host::CodeNoSuchDirectory;
using kit::host::CodeNoSuchFile;
using kit::host::CurrentHost;
using kit::host::HostHandle;
using kit::host::HostOutcome;
using kit::runtime::EmptyName;
using kit::runtime::FileBinding;
using kit::runtime::PendingCodeGuard;
using kit::text::CodeOfWrite;

namespace {

// 0 or the code of the write that failed. A pipe or a terminal may take a
// long write in parts, so the rest is handed over again; a write that takes
// nothing is short.
std::uint16_t WriteEverything(HostHandle handle, TextView text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  std::size_t left = text.size();
  while (left > 0) {
    const HostOutcome outcome = CurrentHost().Write(handle, bytes, left);
    if (outcome.error != 0 || outcome.value <= 0) return CodeOfWrite(outcome, left);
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

// The binding's refusals come as the pending code, which the guard sets
// apart from whatever was pending before and gives back here as a value.
std::uint16_t WriteWholeFile(const std::string& name, Span<const TextView> pieces) {
  const PendingCodeGuard guard;
  FileBinding file(name, EmptyName::NoFile);
  file.CreateForWriting();
  if (!file.IsOpen()) return guard.Arisen();
  const std::uint16_t written = WritePieces(file.Handle(), pieces);
  file.Close();
  return written != 0 ? written : guard.Arisen();
}

std::uint16_t LeaveNone(const std::string& name) {
  std::uint16_t removed = 0;
  {
    const PendingCodeGuard guard;
    FileBinding(name, EmptyName::NoFile).Delete();
    removed = guard.Arisen();
  }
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
