#include "host_codes_windows.h"

#include <windows.h>

#include "host_codes.h"

namespace kit {
namespace host {

std::uint16_t CodeFromWindowsError(std::uint32_t error) {
  switch (error) {
    // The system's numbers of these already mean what the kit's do.
    case ERROR_FILE_NOT_FOUND:
      return CodeNoSuchFile;
    case ERROR_PATH_NOT_FOUND:
      return CodeNoSuchDirectory;
    case ERROR_TOO_MANY_OPEN_FILES:
      return CodeTooManyFiles;
    case ERROR_ACCESS_DENIED:
      return CodeAccessDenied;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return CodeDiskFull;
    // The old device errors (write-protected medium up to a general failure)
    // and the system's own word for a failing device.
    case ERROR_WRITE_PROTECT:
    case ERROR_BAD_UNIT:
    case ERROR_NOT_READY:
    case ERROR_BAD_COMMAND:
    case ERROR_CRC:
    case ERROR_BAD_LENGTH:
    case ERROR_SEEK:
    case ERROR_NOT_DOS_DISK:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_OUT_OF_PAPER:
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE:
      return CodeDeviceFailure;
    default: {
      const auto low = static_cast<std::uint16_t>(error & 0xFFu);
      return low != 0 ? low : CodeDeviceFailure;
    }
  }
}

}  // namespace host
}  // namespace kit
