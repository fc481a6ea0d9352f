#pragma once
// The few writes the protocol programs make besides the judgement's reads:
// whole messages to a standard stream and whole small files, each through
// the host and each checked. A text may come in pieces, written one after
// another as the text they join: a message that names a long file is then
// delivered without a copy of it.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "host.h"
#include "span.h"
#include "text_view.h"

namespace kit {
namespace protocols {

// Writes all of `pieces` to `handle`, in as many writes as the system needs;
// false when it refuses one.
bool WriteAll(host::HostHandle handle, Span<const TextView> pieces);
inline bool WriteAll(host::HostHandle handle, std::initializer_list<TextView> pieces) {
  return WriteAll(handle, Span<const TextView>(pieces.begin(), pieces.size()));
}
inline bool WriteAll(host::HostHandle handle, TextView text) { return WriteAll(handle, {text}); }
// The same, giving 0 or the code of the refused write, which a complaint
// names.
std::uint16_t WriteAllGivingCode(host::HostHandle handle, Span<const TextView> pieces);

// Creates `name` (or truncates it) and writes `pieces` into it; gives 0 or
// the code of the failing call. Every name here is a file's: the empty one
// is refused, never taken for a standard stream.
std::uint16_t WriteWholeFile(const std::string& name, Span<const TextView> pieces);
inline std::uint16_t WriteWholeFile(const std::string& name, TextView text) {
  const TextView pieces[] = {text};
  return WriteWholeFile(name, pieces);
}

// Leaves no older text in `name` wherever the system lets it: writes `text`
// as the whole file; where that is refused, removes the file; and where that
// is refused too, empties it. False when all three are refused and the file
// may still hold what it held.
bool LeaveOnly(const std::string& name, TextView text);

// Leaves no file `name`: removes it, and where that is refused, empties it.
// Gives 0, or the code of the refused emptying, when it may still hold what
// it held.
std::uint16_t LeaveNone(const std::string& name);

}  // namespace protocols
}  // namespace kit
