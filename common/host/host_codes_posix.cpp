#include "host_codes.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace kit {
namespace host {

namespace {

// True when the directory that would hold `name` exists. A name without a
// slash lives in the working directory, which exists by definition.
bool ParentDirectoryExists(const char* name) {
  if (name == nullptr) return true;
  const char* lastSlash = std::strrchr(name, '/');
  if (lastSlash == nullptr) return true;
  if (lastSlash == name) return true;  // the root directory
  // Names are short strings in spirit, but test systems pass long absolute
  // paths, so the directory part is copied into a store of the system's size.
  char directory[4096];
  const auto length = static_cast<std::size_t>(lastSlash - name);
  if (length >= sizeof directory) return true;
  std::memcpy(directory, name, length);
  directory[length] = '\0';
  struct stat status {};
  return ::stat(directory, &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

std::uint16_t CodeFromErrno(int error, const char* name) {
  switch (error) {
    case ENOENT:
      return ParentDirectoryExists(name) ? CodeNoSuchFile : CodeNoSuchDirectory;
    case ENOTDIR:
      return CodeNoSuchDirectory;
    case EMFILE:
    case ENFILE:
      return CodeTooManyFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
      return CodeAccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:  // past the file-size limit: as full as the disk can be
      return CodeDiskFull;
    case EIO:
      return CodeDeviceFailure;
    default:
      if (error >= 1 && error <= 255) return static_cast<std::uint16_t>(error);
      return CodeDeviceFailure;
  }
}

}  // namespace host
}  // namespace kit
