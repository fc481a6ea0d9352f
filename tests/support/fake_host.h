#pragma once
// An in-memory host for unit tests: files are strings, every call is logged,
// and any call can be made to fail or to take fewer bytes. Creating a FakeHost
// installs it; destroying it puts the previous host back.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host.h"

namespace kit {
namespace test_support {

enum class HostCallKind { OpenForReading, CreateForWriting, Read, Write, Close, Remove, Exit };

struct HostCall {
  HostCallKind kind;
  host::HostHandle handle;  // -1 where no handle is involved
  std::size_t count;  // bytes asked for (Read) or given (Write)
  std::string name;   // for the calls that take a name
  // For a read of a file or of standard input: where in it the read began,
  // so that a test sees which bytes each read was asked for.
  std::size_t offset = 0;
};

// What a program end looks like under a FakeHost: Exit throws it, so a test
// gets control back with the status.
struct ProgramExit {
  int status;
};

class FakeHost final : public host::Host {
 public:
  FakeHost();
  ~FakeHost() override;
  FakeHost(const FakeHost&) = delete;
  FakeHost& operator=(const FakeHost&) = delete;

  // Regular files by name, and names that are directories.
  std::map<std::string, std::string> files;
  std::set<std::string> directories;
  // What handle 0 gives and what handles 1 and 2 received.
  std::string standardInput;
  std::string standardOutput;
  std::string standardError;
  bool standardOutputIsDevice = false;

  // Every call, in order.
  std::vector<HostCall> calls;
  // What start-up asked to run on a keyboard interrupt, or nullptr.
  void (*interruptHandler)(int) = nullptr;

  // Consulted before every call; an outcome it returns is given instead of
  // carrying the call out (for Close and Remove only `error` counts).
  std::function<std::optional<host::HostOutcome>(const HostCall&)> inject;
  // At most this many bytes are taken by one write to a regular file, and
  // at most this many more may land on the "disk" in all (short writes).
  std::size_t diskSpace = SIZE_MAX;
  // At most this many bytes are given by one read.
  std::size_t readChunk = SIZE_MAX;

  // What FolderSeparator gives.
  char folderSeparator = '/';
  // What RawCommandLine gives where set; nullptr otherwise, so that the
  // process arguments are taken. It may raise, as a copy of the system's
  // line may.
  std::function<const char*()> rawCommandLine;

  // The calls of one kind, and the sizes of the writes to `handle`.
  std::vector<HostCall> CallsOf(HostCallKind kind) const;
  std::vector<std::size_t> WriteSizes(host::HostHandle handle) const;
  // The opens, creations and closes in order, as "open in", "create r" and
  // "close 3".
  std::vector<std::string> OpensAndCloses() const;
  // Starts the runtime afresh on this host: no pending code, standard output
  // open, and nothing logged.
  void Reset();

  // The name of the file open at `handle`, or the empty text.
  std::string NameOf(host::HostHandle handle) const {
    const auto it = open_.find(handle);
    return it == open_.end() ? std::string() : it->second.name;
  }

  // Handles that were opened and not closed.
  std::size_t OpenHandleCount() const { return open_.size(); }

  char FolderSeparator() override { return folderSeparator; }
  const char* RawCommandLine() override { return rawCommandLine ? rawCommandLine() : nullptr; }
  host::HostOutcome OpenForReading(const char* name) override;
  host::HostOutcome CreateForWriting(const char* name) override;
  host::HostOutcome Read(host::HostHandle handle, std::uint8_t* bytes, std::size_t capacity) override;
  host::HostOutcome Write(host::HostHandle handle, const std::uint8_t* bytes, std::size_t count) override;
  std::uint16_t Close(host::HostHandle handle) override;
  std::uint16_t Remove(const char* name) override;
  bool IsCharacterDevice(host::HostHandle handle) override;
  // Only kept, so that a test can play the interrupt at a moment of its
  // choosing.
  void PrepareSignals(void (*onInterrupt)(int)) override { interruptHandler = onInterrupt; }
  [[noreturn]] void Exit(int status) override;

 private:
  struct OpenFile {
    std::string name;
    std::size_t position;
    bool forWriting;
  };
  std::optional<host::HostOutcome> Injected(const HostCall& call);

  host::Host* previous_;
  host::HostHandle nextHandle_ = 3;
  std::size_t inputPosition_ = 0;
  std::map<host::HostHandle, OpenFile> open_;
};

}  // namespace test_support
}  // namespace kit
