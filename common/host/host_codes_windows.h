#pragma once
// How the Windows system's error codes become the kit's codes (host_codes.h
// lists them). Where a system code already has the meaning that the kit gives
// the same number, it stays: 2 no such file, 3 no such directory on the path,
// 4 too many open files, 5 access denied, 32 the file is held open by another
// program (a sharing violation). A full disk is 101 and a device failure 162;
// any other code passes on as its low byte, or 162 where that byte is 0.

#include <cstdint>

namespace kit {
namespace host {

std::uint16_t CodeFromWindowsError(std::uint32_t error);

}  // namespace host
}  // namespace kit
