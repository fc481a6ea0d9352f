#pragma once
// The pending I/O error code shared by every reader and writer of the process.
//
// No operation returns an error to its caller. A failing operation stores its
// code here, the later operations of the same statement do nothing while a
// code is pending, and the IoCheck that follows every statement ends the
// program with a run-time error when one is.

#include <cstdint>

#include "error_place.h"

extern std::uint16_t IoErrorCode;

// Records `code` as the pending error.
void SetIoError(std::uint16_t code);

// The pending-error rule of every reading and writing operation: true when
// the operation may go on. False while a code is pending, and false after
// setting `codeWhenClosed` when the reader or writer is not open.
inline bool MayProceed(bool isOpen, std::uint16_t codeWhenClosed) {
  if (IoErrorCode != 0) return false;
  if (!isOpen) {
    SetIoError(codeWhenClosed);
    return false;
  }
  return true;
}

// Gives the pending code and clears it: the one way to tolerate a failure.
std::uint16_t TakeIoErrorCode();
