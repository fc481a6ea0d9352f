#pragma once
// How the system's failures become the kit's error codes. The codes are what
// the test system sees as exit status, so they follow the old conventions.
// Declared here: the POSIX host's mapping of errno (the Windows host's is in
// host_codes_windows.h):
//   2   no such file
//   3   a directory on the path does not exist
//   4   too many open files
//   5   access denied (also a directory where a file is expected, or a
//       read-only file system)
//   101 no space or quota left, or the file-size limit reached
//   162 a general device failure (150 + device error 12)
//   any other errno from 1 to 255 passes unchanged; larger ones become 162.

#include <cstdint>

namespace kit {
namespace host {

// Maps errno `error` of a call on `name` (may be nullptr when no name is
// involved). For ENOENT the name's directory part is examined, so that a
// missing directory gives 3 and a missing file in an existing one gives 2.
std::uint16_t CodeFromErrno(int error, const char* name);

constexpr std::uint16_t CodeNoSuchFile = 2;
constexpr std::uint16_t CodeNoSuchDirectory = 3;
constexpr std::uint16_t CodeTooManyFiles = 4;
constexpr std::uint16_t CodeAccessDenied = 5;
constexpr std::uint16_t CodeDiskFull = 101;
constexpr std::uint16_t CodeFileNotOpen = 103;
constexpr std::uint16_t CodeNotOpenForInput = 104;
constexpr std::uint16_t CodeNotOpenForOutput = 105;
constexpr std::uint16_t CodeInvalidNumber = 106;
constexpr std::uint16_t CodeDeviceFailure = 162;
constexpr std::uint16_t CodeInterrupted = 255;

}  // namespace host
}  // namespace kit
