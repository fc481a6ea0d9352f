#pragma once
// A name bound to a file: the one place where a name becomes a handle and a
// handle is given back, for the readers and writers of text, the files that
// programs write whole and the deletion of a file. A name ends at its first
// NUL byte, since the system's calls read it only that far. For the readers
// and writers of text the empty name stands for the standard stream that the
// binding's use calls for, which it borrows and never closes; a binding of a
// file alone hands every name to the system, which refuses the empty one.

#include <cstdint>
#include <string>

#include "host.h"
#include "text_view.h"

namespace kit {
namespace runtime {

// What the empty name stands for.
enum class EmptyName : std::uint8_t {
  // The standard stream that the binding's use calls for: the text readers'
  // and writers' rule, by which the empty name reads standard input.
  StandardStream,
  // No file: handed to the system like any other name, which refuses it, so
  // that a name a program is given only ever names a file.
  NoFile,
};

class FileBinding {
 public:
  explicit FileBinding(TextView name, EmptyName emptyName = EmptyName::StandardStream)
      : name_(ToString(name.substr(0, name.find('\0')))), emptyName_(emptyName) {}

  // Opens the existing file for reading only; the empty name may give
  // standard input. On refusal the system's code is pending (2, 3, 4, 5 or another)
  // and the binding stays closed. Only for a closed binding.
  void OpenForReading();
  // Creates the file, or truncates an existing one at once; the empty name
  // may give standard output. On refusal as OpenForReading. Only for a closed
  // binding.
  void CreateForWriting();
  // Gives the file back (a standard stream stays open); code 103 when the
  // binding is not open. Closed afterwards whatever the system answered.
  // Allocates nothing, so an interrupt's end sequence may call it.
  void Close();

  bool IsOpen() const { return open_; }
  // Only while open.
  host::HostHandle Handle() const { return handle_; }

  // Deletes the file; on failure the system's code is pending (2 for a
  // missing file, 3 for a missing directory, 5 for denied access). Carried
  // out whatever code was pending before.
  void Delete();

 private:
  // Told by the name, not the handle: a file opened while the process had
  // no standard stream may well get its handle, and must still be closed.
  bool BorrowsStandardStream() const { return name_.empty() && emptyName_ == EmptyName::StandardStream; }
  // Opens the file by `open`, or borrows `standardStream` for the empty name.
  void Bind(host::HostHandle standardStream, host::HostOutcome (host::Host::*open)(const char*));

  std::string name_;
  EmptyName emptyName_;
  bool open_ = false;
  host::HostHandle handle_ = -1;
};

}  // namespace runtime
}  // namespace kit
