#pragma once
// The thin layer between the kit and the operating system. Every system call
// the programs make goes through the Host that is current, so that a test can
// install its own and make any call fail, take fewer bytes, or log what it saw.
//
// Failures come back already turned into the kit's codes (see host_codes.h),
// never as errno: callers only ever store such a code in IoErrorCode.
//
// Names and command lines are UTF-8 on every host, so that a name means the
// same file and shows as the same text everywhere. A host whose system speaks
// another encoding converts at its own calls.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kit {
namespace host {

// A handle of an open file as the host knows it: wide enough for a
// descriptor number and for a system handle that is a pointer.
using HostHandle = std::intptr_t;

// The process's standard streams on every host. A host whose own handles for
// them are other values translates these numbers on each call, and never
// gives an opened file one of them.
constexpr HostHandle StandardInputHandle = 0;
constexpr HostHandle StandardOutputHandle = 1;
constexpr HostHandle StandardErrorHandle = 2;

// Result of a call that gives a handle or a byte count: `error` is 0 on
// success, and `value` then holds the handle or count.
struct HostOutcome {
  std::int64_t value;
  std::uint16_t error;
};

class Host {
 public:
  virtual ~Host() = default;

  // Opens an existing file for reading only; a directory is refused with the
  // code of denied access.
  virtual HostOutcome OpenForReading(const char* name) = 0;
  // Creates a file, or truncates an existing one to length 0, for writing.
  virtual HostOutcome CreateForWriting(const char* name) = 0;
  // One read of up to `capacity` bytes; value 0 means end of input. Reads and
  // writes wait for the file even on a handle that another process left set
  // not to wait: a program started with such a stream must still read and
  // write all of it, where the system's call would fail it for now.
  virtual HostOutcome Read(HostHandle handle, std::uint8_t* bytes, std::size_t capacity) = 0;
  // One write; value is the number of bytes the system took, which may be
  // fewer than `count`.
  virtual HostOutcome Write(HostHandle handle, const std::uint8_t* bytes, std::size_t count) = 0;
  // Returns 0 or a code.
  virtual std::uint16_t Close(HostHandle handle) = 0;
  // Deletes a file; returns 0 or a code.
  virtual std::uint16_t Remove(const char* name) = 0;
  // A terminal, the null device and the like; a regular file or a pipe is not.
  virtual bool IsCharacterDevice(HostHandle handle) = 0;
  // Puts a placeholder on each of the handles 0 to 2 that the process was
  // started without, so that no file the program opens later takes such a
  // number and receives what was meant for standard output. The placeholder
  // refuses the direction the handle is used in, so a program still fails on
  // a missing standard stream as it would on a closed one. Hosts without
  // inherited handles have nothing to do.
  virtual void ReserveStandardHandles() {}
  // Leads the keyboard interrupt (Ctrl+C, and Ctrl+Break where the host has
  // it) into `onInterrupt`, with the program's own code stopped meanwhile as
  // a signal stops it; calls interrupted by it are restarted, and when
  // `onInterrupt` returns the program goes on where it was. A write to a
  // closed pipe, and one past the file-size limit that a sandbox may set,
  // fail with the system's code instead of killing the process.
  virtual void PrepareSignals(void (*onInterrupt)(int)) = 0;
  // The process's command line as one text, program name included, on hosts
  // that hand it over that way; nullptr where the host gives only separate
  // process arguments.
  virtual const char* RawCommandLine() { return nullptr; }
  // The process arguments after the program's name, on hosts whose system
  // gives one text that the host splits as the programs there expect;
  // nullptr where the arguments that main() receives are the system's own.
  virtual const std::vector<std::string>* ProcessArguments() { return nullptr; }
  // What separates a folder from a name in it on this system; hosts without
  // folders of their own keep '/'.
  virtual char FolderSeparator() { return '/'; }
  // Ends the process at once: no destructors, no library buffers.
  [[noreturn]] virtual void Exit(int status) = 0;
};

// The host the kit currently talks to; the operating system unless a test
// installed another one. The operating system's Write and Exit are
// async-signal-safe, so the keyboard interrupt may use them.
Host& CurrentHost();

// Installs `host` (nullptr restores the operating system) and returns the one
// it replaced.
Host* SetHost(Host* host);

// The operating system's own host, defined by the one host file that the
// build picks; CurrentHost falls back to it.
Host& SystemHost();

}  // namespace host
}  // namespace kit
