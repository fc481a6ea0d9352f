// The built generator as a Windows process: the known test to a file and
// through a pipe, every write of it seen through a pipe that keeps each write
// as one message, a reader that has gone, and Ctrl+Break while it waits on a
// slow reader.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "programs.h"
#include "run_process.h"
#include "sha256.h"

using namespace kit::test_support;

namespace {

// The program itself: Windows tests start it with no emulator before it.
const std::string Generator = ProgramCommand("generator").back();
constexpr std::size_t TestSize = 4397428;
const std::string TestHash = KIT_GENERATOR_SHA256;

const std::string& FullTest() {
  static const std::string text = [] {
    TemporaryDirectory dir;
    const ProcessResult run = RunProcess({Generator}, OutputTo(dir / "t.txt"));
    EXPECT_EQ(run.exitStatus, 0);
    return ReadFile(dir / "t.txt");
  }();
  return text;
}

bool IsPrefixOfTest(const std::string& text) {
  return text.size() <= FullTest().size() && FullTest().compare(0, text.size(), text) == 0;
}

// A message-mode pipe: the generator writes into `client`, and each ReadFile
// on `server` gives exactly one of its writes.
struct MessagePipe {
  HANDLE server = INVALID_HANDLE_VALUE;
  HANDLE client = INVALID_HANDLE_VALUE;
  MessagePipe() {
    static int serial = 0;
    const std::string name =
        "\\\\.\\pipe\\kit-test-" + std::to_string(::GetCurrentProcessId()) + "-" + std::to_string(++serial);
    server = ::CreateNamedPipeA(name.c_str(), PIPE_ACCESS_INBOUND, PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_WAIT,
                                1, 0, 1 << 16, 0, nullptr);
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    client = ::CreateFileA(name.c_str(), GENERIC_WRITE, 0, &inheritable, OPEN_EXISTING, 0, nullptr);
  }
  ~MessagePipe() {
    CloseClient();
    if (server != INVALID_HANDLE_VALUE) ::CloseHandle(server);
  }
  void CloseClient() {
    if (client != INVALID_HANDLE_VALUE) ::CloseHandle(client);
    client = INVALID_HANDLE_VALUE;
  }
  bool Usable() const { return server != INVALID_HANDLE_VALUE && client != INVALID_HANDLE_VALUE; }
  // One message, or false at the end of the stream.
  bool Next(std::string& into, std::size_t& size) {
    char buffer[1 << 16];
    DWORD got = 0;
    if (::ReadFile(server, buffer, sizeof buffer, &got, nullptr) == 0) return false;
    into.append(buffer, got);
    size = got;
    return true;
  }
};

// The generator started with `output` as its standard output, in a process
// group of its own so that Ctrl+Break can be sent to it alone.
PROCESS_INFORMATION StartGenerator(HANDLE output) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nullptr;
  startup.hStdOutput = output;
  startup.hStdError = output;
  std::string line = "\"" + Generator + "\"";
  PROCESS_INFORMATION process{};
  if (::CreateProcessA(Generator.c_str(), line.data(), nullptr, nullptr, TRUE, CREATE_NEW_PROCESS_GROUP, nullptr,
                       nullptr, &startup, &process) == 0) {
    ADD_FAILURE() << "cannot start the generator, error " << ::GetLastError();
  }
  return process;
}

int WaitForExit(const PROCESS_INFORMATION& process) {
  ::WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  ::GetExitCodeProcess(process.hProcess, &status);
  ::CloseHandle(process.hProcess);
  ::CloseHandle(process.hThread);
  return static_cast<int>(status);
}

TEST(GeneratorProcess, WritesTheKnownTestToAFileAndThroughAPipe) {
  ASSERT_EQ(FullTest().size(), TestSize);
  EXPECT_EQ(Sha256Hex(FullTest()), TestHash);
  const ProcessResult piped = RunProcess({Generator});
  EXPECT_EQ(piped.exitStatus, 0);
  EXPECT_EQ(Sha256Hex(piped.output), TestHash) << piped.output.size() << " bytes through the pipe";
}

TEST(GeneratorProcess, APipeReceivesBlocksOfExactly128Bytes) {
  MessagePipe pipe;
  ASSERT_TRUE(pipe.Usable()) << "no message pipe, error " << ::GetLastError();
  const PROCESS_INFORMATION process = StartGenerator(pipe.client);
  pipe.CloseClient();
  std::string received;
  std::vector<std::size_t> sizes;
  std::size_t size = 0;
  while (pipe.Next(received, size)) sizes.push_back(size);
  EXPECT_EQ(WaitForExit(process), 0);
  EXPECT_EQ(Sha256Hex(received), TestHash);
  ASSERT_EQ(sizes.size(), TestSize / 128 + 1);
  for (std::size_t i = 0; i + 1 < sizes.size(); ++i) ASSERT_EQ(sizes[i], 128u) << "write " << i;
  EXPECT_EQ(sizes.back(), TestSize % 128) << "the rest, at the end";
}

TEST(GeneratorProcess, AReaderThatHasGoneIsARunTimeError) {
  MessagePipe pipe;
  ASSERT_TRUE(pipe.Usable()) << "no message pipe, error " << ::GetLastError();
  const PROCESS_INFORMATION process = StartGenerator(pipe.client);
  pipe.CloseClient();
  std::string received;
  std::size_t size = 0;
  ASSERT_TRUE(pipe.Next(received, size));
  ::CloseHandle(pipe.server);
  pipe.server = INVALID_HANDLE_VALUE;
  const int status = WaitForExit(process);
  // The system says "the pipe is being closed" (232) or "broken" (109).
  EXPECT_TRUE(status == 232 || status == 109) << "status " << status;
}

// A pipe set not to wait (PIPE_NOWAIT) whose reader starts only once the
// pipe is full: the generator waits for room, as every host's writes wait,
// and the whole test arrives, where the system's call takes nothing.
TEST(GeneratorProcess, WaitsOnAPipeSetNotToWait) {
  SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  ASSERT_NE(::CreatePipe(&readEnd, &writeEnd, &inheritable, 4096), 0);
  ::SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  DWORD noWait = PIPE_READMODE_BYTE | PIPE_NOWAIT;
  ASSERT_NE(::SetNamedPipeHandleState(writeEnd, &noWait, nullptr, nullptr), 0) << "error " << ::GetLastError();
  const PROCESS_INFORMATION process = StartGenerator(writeEnd);
  ::CloseHandle(writeEnd);
  // Full, or the generator has ended: its next write meets no room.
  DWORD waiting = 0;
  for (int i = 0; i < 10000 && waiting < 4096 && ::WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT; ++i) {
    ::PeekNamedPipe(readEnd, nullptr, 0, nullptr, &waiting, nullptr);
    ::Sleep(1);
  }
  ::Sleep(100);
  std::string received;
  char buffer[1 << 16];
  DWORD got = 0;
  while (::ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) != 0 || ::GetLastError() == ERROR_NO_DATA) {
    received.append(buffer, got);
    got = 0;
  }
  ::CloseHandle(readEnd);
  EXPECT_EQ(WaitForExit(process), 0);
  EXPECT_EQ(received.size(), TestSize);
  EXPECT_EQ(Sha256Hex(received), TestHash);
}

// Ctrl+Break travels through the console that the generator shares with
// this test. Under Wine without a display there is no such console, and
// the interrupt is tested by a signal to the Wine process instead
// (interrupt_under_wine.sh).
TEST(GeneratorProcess, CtrlBreakWhileWritingToASlowReaderEndsWith255AndAnExactPrefix) {
  MessagePipe pipe;
  ASSERT_TRUE(pipe.Usable()) << "no message pipe, error " << ::GetLastError();
  const PROCESS_INFORMATION process = StartGenerator(pipe.client);
  pipe.CloseClient();
  // Take a little, so that the generator waits on a full pipe, then break.
  std::string received;
  std::size_t size = 0;
  while (received.size() < 20000 && pipe.Next(received, size)) {
  }
  ::Sleep(100);
  if (::GenerateConsoleCtrlEvent(CTRL_BREAK_EVENT, process.dwProcessId) == 0) {
    const DWORD error = ::GetLastError();
    ::TerminateProcess(process.hProcess, 1);
    WaitForExit(process);
    GTEST_SKIP() << "no console to send Ctrl+Break through here (error " << error
                 << "); Windows delivers it to the generator's process group";
  }
  while (pipe.Next(received, size)) {
  }
  EXPECT_EQ(WaitForExit(process), 255);
  EXPECT_LT(received.size(), TestSize);
  EXPECT_EQ(received.find("Runtime error"), std::string::npos);
  EXPECT_TRUE(IsPrefixOfTest(received)) << "the output is not a prefix of the test";
}

}  // namespace
