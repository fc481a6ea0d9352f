#pragma once
// A text file, or standard output, written through a 128-byte buffer.
//
// Bytes are written exactly as given: no translation of line ends, no code
// page, nothing added at the end of the file. A file or a pipe receives them
// in write calls of exactly 128 bytes, each made the moment the buffer fills,
// and the remainder at Close; a character device receives each line when
// EndWriteLine ends it. A write-out is made once: its bytes leave the buffer
// whether or not the system takes them.
//
// Every operation but Open and Close does nothing while IoErrorCode holds a
// code; failures are left there for the caller's EndStatement.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "file_binding.h"
#include "host.h"
#include "integer_text.h"
#include "io_error.h"
#include "text_view.h"

namespace kit {
namespace text {

class TextWriter {
 public:
  static constexpr std::size_t BufferSize = 128;

  // Binds the writer to `name` (as FileBinding takes a name); the empty name
  // stands for standard output.
  // Touches no file. Not constexpr: a constexpr std::string comes only with
  // GCC 12's library, and the kit builds with g++ 11.
  explicit TextWriter(TextView name) : file_(name) {}
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;

  // Creates the file, or truncates an existing one at once. An open writer is
  // closed first. On refusal the code is set and the writer stays closed.
  void Open();
  // Adds the bytes of `text`. The empty text does nothing at all, not even
  // test the pending code or the writer's state.
  void WriteString(TextView text) {
    if (text.empty()) return;
    if (!AppendIfRoom(text.data(), text.size())) WriteTextSlowly(text.data(), text.size());
  }
  // Adds the plain decimal text of `value`: 1 to 11 characters.
  void WriteInteger(std::int32_t value) {
    char digits[11];
    const auto length = static_cast<std::size_t>(WriteSignedText(digits, value) - digits);
    if (!AppendIfRoom(digits, length)) WriteTextSlowly(digits, length);
  }
  // Adds CR LF; on a character device the line is then written out.
  void EndWriteLine() {
    if (isDevice_ || !AppendIfRoom("\r\n", 2)) EndWriteLineSlowly();
  }
  // Writes out the pending bytes and releases the file (standard output
  // itself stays open). Code 103 when the writer is not open.
  void Close();

  bool IsOpen() const { return file_.IsOpen(); }

 private:
  friend void WriteOutStandardOutputAtEnd();

  // The fast path of every writing operation: when nothing is pending in
  // IoErrorCode, the writer is open and the bytes leave room in the buffer,
  // they are copied and the operation is done. Otherwise nothing happens and
  // the caller takes the slow path, which applies every rule.
  bool AppendIfRoom(const char* bytes, std::size_t count) {
    const std::size_t pending = pending_;
    if (runtime::IoErrorCode != 0 || !file_.IsOpen() || count >= BufferSize - pending) return false;
    std::memcpy(buffer_ + pending, bytes, count);
    // The bytes must be in the buffer before the count that an interrupt
    // reads says so.
    std::atomic_signal_fence(std::memory_order_release);
    pending_ = pending + count;
    return true;
  }
  void WriteTextSlowly(const char* bytes, std::size_t count);
  void EndWriteLineSlowly();

  void Add(const char* bytes, std::size_t count);
  void WriteOut();

  runtime::FileBinding file_;
  bool isDevice_ = false;
  // Volatile because the keyboard interrupt may read it between any two
  // instructions: every byte below pending_ is always a byte to write.
  volatile std::size_t pending_ = 0;
  std::uint8_t buffer_[BufferSize] = {};
};

// The writer bound to the empty name that start-up opens and the end of the
// program writes out.
TextWriter& StandardOutput();

// The end sequence's write-out of standard output: the pending bytes, once,
// with any failure ignored; the writer is then closed. Signal-safe.
void WriteOutStandardOutputAtEnd();

}  // namespace text
}  // namespace kit
