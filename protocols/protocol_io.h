#pragma once
// The few writes the protocol programs make besides the judgement's reads:
// whole messages to a standard stream and whole small files, each through
// the host and each checked.

#include <cstdint>
#include <string>
#include <string_view>

#include "host.h"

// Writes all of `text` to `handle`, in as many writes as the system needs;
// false when it refuses one.
bool WriteAll(HostHandle handle, std::string_view text);

// Creates `name` (or truncates it) and writes `text` into it; gives 0 or the
// code of the failing call.
std::uint16_t WriteWholeFile(const std::string& name, std::string_view text);
