#include "io_error.h"

#include "program_end.h"

std::uint16_t IoErrorCode = 0;

void SetIoError(std::uint16_t code) { IoErrorCode = code; }

void IoCheck(unsigned line, const char* file) {
  if (IoErrorCode == 0) [[likely]]
    return;
  RunTimeError(IoErrorCode, PlaceInSource(file, line));
}

std::uint16_t TakeIoErrorCode() {
  const std::uint16_t code = IoErrorCode;
  IoErrorCode = 0;
  return code;
}
