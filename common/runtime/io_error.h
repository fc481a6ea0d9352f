#pragma once
// The pending I/O error code shared by every reader and writer of the process.
//
// No operation returns an error to its caller. A failing operation stores its
// code here, the later operations of the same statement do nothing while a
// code is pending, and EndStatement, which follows every statement, takes the
// code into the statement's failure.

#include <cstdint>

namespace kit {
namespace runtime {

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

// For operations whose failures change no decision (closing what a finished
// judgement left open, a last write-out, a text read only for a message): for
// as long as the guard lives they run as if no code were pending, Arisen()
// tells whether one of them failed, and at its end their code is dropped and
// the code that was pending before is pending again.
class PendingCodeGuard {
 public:
  PendingCodeGuard() : setAside_(TakeIoErrorCode()) {}
  ~PendingCodeGuard() { IoErrorCode = setAside_; }
  PendingCodeGuard(const PendingCodeGuard&) = delete;
  PendingCodeGuard& operator=(const PendingCodeGuard&) = delete;

  // The code of an operation that failed under the guard; 0 for none.
  std::uint16_t Arisen() const { return IoErrorCode; }

 private:
  std::uint16_t setAside_;
};

}  // namespace runtime
}  // namespace kit
