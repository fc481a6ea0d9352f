#pragma once
// What one write handed to the system came to. The legacy writer's blocks
// and the protocol programs' messages and files are held to the same rule:
// a file takes as many bytes as it has room for, so a write that it takes
// short leaves the rest without room, which is a full disk.

#include <cstddef>
#include <cstdint>

#include "host.h"
#include "host_codes.h"

namespace kit {
namespace text {

// 0 when the system took all `count` bytes, its code when it refused the
// write, and 101 when it took fewer than `count`.
inline std::uint16_t CodeOfWrite(const host::HostOutcome& outcome, std::size_t count) {
  if (outcome.error != 0) return outcome.error;
  const bool whole = outcome.value >= 0 && static_cast<std::size_t>(outcome.value) >= count;
  return whole ? 0 : host::CodeDiskFull;
}

}  // namespace text
}  // namespace kit
