/*
 * Keeps one pending code, which SetIoError overwrites and IoCheck tests without clearing.
 */
#include "io_error.h"

#include "program_end.h"

std::uint16_t IoErrorCode = 0;

void SetIoError(std::uint16_t code) { IoErrorCode = code; }

void IoCheck(ErrorPlace place) {
  if (IoErrorCode == 0) [[likely]]
    return;
  RunTimeError(IoErrorCode, place);
}

// A second call in a row gives 0.
std::uint16_t TakeIoErrorCode() {
  const std::uint16_t code = IoErrorCode;
  IoErrorCode = 0;
  return code;
}
