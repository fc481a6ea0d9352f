/*
 * Carries out the runtime's file and stream calls on strings held in memory. An open, read, write,
 * close or remove first goes through Injected, which logs it and may answer in its place; without
 * such an answer the call works on the maps. A handle in open_ keeps a name, a position and a
 * direction, while the bytes stay in files, so reads and writes look their file up by name again
 * each time. Exit is logged but cannot be answered by inject, and IsCharacterDevice is not even
 * logged.
 */
#include "fake_host.h"

#include <algorithm>
#include <cstring>

#include "host_codes.h"
#include "io_error.h"
#include "text_writer.h"

namespace kit {
namespace test_support {

namespace {

using namespace kit::host;
using namespace kit::runtime;
using namespace kit::text;

}  // namespace

// Reset runs in the body, once all members are built, because closing a stream left open there can
// already call back into this host.
FakeHost::FakeHost() : previous_(SetHost(this)) { Reset(); }

// Hosts nest like a stack: destroy them in the reverse order of their creation, or a stale
// previous_ is installed.
FakeHost::~FakeHost() { SetHost(previous_); }

std::vector<HostCall> FakeHost::CallsOf(HostCallKind kind) const {
  std::vector<HostCall> selected;
  for (const HostCall& call : calls)
    if (call.kind == kind) selected.push_back(call);
  return selected;
}

std::vector<std::string> FakeHost::OpensAndCloses() const {
  std::vector<std::string> log;
  for (const HostCall& call : calls) {
    if (call.kind == HostCallKind::OpenForReading) log.push_back("open " + call.name);
    if (call.kind == HostCallKind::CreateForWriting) log.push_back("create " + call.name);
    if (call.kind == HostCallKind::Close) log.push_back("close " + std::to_string(call.handle));
  }
  return log;
}

// Sizes are those offered, not taken, and refused writes count too.
std::vector<std::size_t> FakeHost::WriteSizes(HostHandle handle) const {
  std::vector<std::size_t> sizes;
  for (const HostCall& call : calls)
    if (call.kind == HostCallKind::Write && call.handle == handle) sizes.push_back(call.count);
  return sizes;
}

// Logging comes before the hook, so a call that inject fails is still in calls, and the hook finds
// it there as the last entry.
std::optional<HostOutcome> FakeHost::Injected(const HostCall& call) {
  calls.push_back(call);
  if (inject) return inject(call);
  return std::nullopt;
}

HostOutcome FakeHost::OpenForReading(const char* name) {
  if (auto outcome = Injected({HostCallKind::OpenForReading, -1, 0, name})) return *outcome;
  if (directories.count(name) != 0) return {0, CodeAccessDenied};
  if (files.count(name) == 0) return {0, CodeNoSuchFile};
  // Numbers are not reused, even after Close or Reset: the first open gives 3, the next 4.
  const HostHandle handle = nextHandle_++;
  open_[handle] = {name, 0, false};
  return {handle, 0};
}

HostOutcome FakeHost::CreateForWriting(const char* name) {
  if (auto outcome = Injected({HostCallKind::CreateForWriting, -1, 0, name})) return *outcome;
  if (directories.count(name) != 0) return {0, CodeAccessDenied};
  files[name].clear();
  const HostHandle handle = nextHandle_++;
  open_[handle] = {name, 0, true};
  return {handle, 0};
}

HostOutcome FakeHost::Read(HostHandle handle, std::uint8_t* bytes, std::size_t capacity) {
  const std::string* source = nullptr;
  std::size_t* position = nullptr;
  if (handle == StandardInputHandle) {
    source = &standardInput;
    position = &inputPosition_;
  } else if (auto it = open_.find(handle); it != open_.end() && !it->second.forWriting) {
    source = &files[it->second.name];
    position = &it->second.position;
  }
  if (auto outcome = Injected({HostCallKind::Read, handle, capacity, {}, position != nullptr ? *position : 0})) {
    return *outcome;
  }
  if (source == nullptr) return {0, 9};  // EBADF
  // The file may have been cut shorter since the last read; with position 10 and size 4 this gives
  // 4 - 4 = 0, where 10 would wrap around.
  const std::size_t available = source->size() - std::min(*position, source->size());
  const std::size_t count = std::min({capacity, available, readChunk});
  std::memcpy(bytes, source->data() + *position, count);
  *position += count;
  return {static_cast<std::int64_t>(count), 0};
}

HostOutcome FakeHost::Write(HostHandle handle, const std::uint8_t* bytes, std::size_t count) {
  if (auto outcome = Injected({HostCallKind::Write, handle, count, {}})) return *outcome;
  const char* text = reinterpret_cast<const char*>(bytes);
  if (handle == StandardOutputHandle || handle == StandardErrorHandle) {
    (handle == StandardOutputHandle ? standardOutput : standardError).append(text, count);
    return {static_cast<std::int64_t>(count), 0};
  }
  auto it = open_.find(handle);
  if (it == open_.end() || !it->second.forWriting) return {0, 9};  // EBADF
  // With diskSpace 5, a write of 8 takes 5 and the next takes 0, both with error 0.
  const std::size_t taken = std::min(count, diskSpace);
  diskSpace -= taken;
  files[it->second.name].append(text, taken);
  return {static_cast<std::int64_t>(taken), 0};
}

std::uint16_t FakeHost::Close(HostHandle handle) {
  if (auto outcome = Injected({HostCallKind::Close, handle, 0, {}})) {
    // The handle is forgotten even when the injected outcome is an error, so OpenHandleCount no
    // longer includes it.
    open_.erase(handle);
    return outcome->error;
  }
  if (open_.erase(handle) == 0) return 9;  // EBADF
  return 0;
}

std::uint16_t FakeHost::Remove(const char* name) {
  if (auto outcome = Injected({HostCallKind::Remove, -1, 0, name})) return outcome->error;
  if (directories.count(name) != 0) return CodeAccessDenied;
  if (files.erase(name) == 0) return CodeNoSuchFile;
  return 0;
}

bool FakeHost::IsCharacterDevice(HostHandle handle) {
  return handle == StandardOutputHandle && standardOutputIsDevice;
}

void FakeHost::Exit(int status) {
  // The status travels in count.
  calls.push_back({HostCallKind::Exit, -1, static_cast<std::size_t>(status), {}});
  throw ProgramExit{status};
}

void FakeHost::Reset() {
  // What an earlier test left pending is written out here and then forgotten.
  if (StandardOutput().IsOpen()) StandardOutput().Close();
  StandardOutput().Open();
  IoErrorCode = 0;
  // Cleared only after the close and open above, whose own calls would otherwise stay in the log.
  calls.clear();
  standardOutput.clear();
  standardError.clear();
}

}  // namespace test_support
}  // namespace kit
