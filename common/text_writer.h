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
// code; failures are left there for the caller's IoCheck.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "host.h"

class TextWriter {
 public:
  static constexpr std::size_t BufferSize = 128;

  // Binds the writer to `name`; the empty name stands for standard output.
  // Touches no file.
  explicit constexpr TextWriter(std::string_view name) : name_(name.substr(0, name.find('\0'))) {}
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;

  // Creates the file, or truncates an existing one at once. An open writer is
  // closed first. On refusal the code is set and the writer stays closed.
  void Open();
  // Adds the bytes of `text`. The empty text does nothing at all, not even
  // test the pending code or the writer's state.
  void WriteString(std::string_view text);
  // Adds the plain decimal text of `value`: 1 to 11 characters.
  void WriteInteger(std::int32_t value);
  // Adds CR LF; on a character device the line is then written out.
  void EndWriteLine();
  // Writes out the pending bytes and releases the file (standard output
  // itself stays open). Code 103 when the writer is not open.
  void Close();

  bool IsOpen() const { return open_; }
  // Bytes written by the program and not yet handed to the system.
  std::size_t PendingCount() const { return pending_; }

 private:
  friend void WriteOutStandardOutputAtEnd();

  // True when the pending-error rule lets a writing operation go on; sets 105
  // on a closed writer.
  bool ReadyToWrite();
  void Add(const char* bytes, std::size_t count);
  void WriteOut();

  std::string name_;
  bool open_ = false;
  bool isDevice_ = false;
  HostHandle handle_ = -1;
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
