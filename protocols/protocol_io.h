#pragma once
// The few writes the protocol programs make besides the judgement's reads:
// whole messages to a standard stream and whole small files, each through
// the host and each checked. A text may come in pieces, written one after
// another as the text they join: a message that names a long file is then
// delivered without a copy of it.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "host.h"

namespace kit::protocols {

using kit::host::HostHandle;

// Writes all of `pieces` to `handle`, in as many writes as the system needs;
// false when it refuses one.
bool WriteAll(HostHandle handle, std::span<const std::string_view> pieces);
inline bool WriteAll(HostHandle handle, std::initializer_list<std::string_view> pieces) {
  return WriteAll(handle, std::span<const std::string_view>(pieces.begin(), pieces.size()));
}
inline bool WriteAll(HostHandle handle, std::string_view text) { return WriteAll(handle, {text}); }

// Creates `name` (or truncates it) and writes `pieces` into it; gives 0 or
// the code of the failing call.
std::uint16_t WriteWholeFile(const std::string& name, std::span<const std::string_view> pieces);
inline std::uint16_t WriteWholeFile(const std::string& name, std::string_view text) {
  const std::string_view pieces[] = {text};
  return WriteWholeFile(name, pieces);
}

}  // namespace kit::protocols
