/*
 * Holds the process's one pending code; a later SetIoError replaces a code not yet taken.
 */
#include "io_error.h"

namespace kit {
namespace runtime {

std::uint16_t IoErrorCode = 0;

void SetIoError(std::uint16_t code) { IoErrorCode = code; }

std::uint16_t TakeIoErrorCode() {
  const std::uint16_t code = IoErrorCode;
  IoErrorCode = 0;
  return code;
}

}  // namespace runtime
}  // namespace kit
