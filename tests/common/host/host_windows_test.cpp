// The Windows host on the real system: its codes, its refusals, the bytes
// that pass through it unchanged, and what it counts as a character device.

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>

#include "host.h"
#include "host_codes.h"
#include "host_codes_windows.h"
#include "run_process.h"
#include "separate_arguments.h"

using namespace kit::test_support;

namespace {

using namespace kit::host;

// Compares what the host returns with what direct Windows calls set up or observe. The first test
// runs a table through the error translation alone; the rest share a fixture that holds the system
// host and a temporary directory. Host calls that open, read or write return an outcome whose
// error must be 0 before its value is used as a handle or a byte count, while Close and Remove
// return the code itself. Raw handles from Windows are also cast to HostHandle and passed straight
// to the host. Two tests skip themselves when the system does not show the behaviour they need.
TEST(WindowsCodes, KeepTheSharedMeaningsAndPassTheRestAsTheLowByte) {
  const struct {
    // Wider than the 16-bit code, so large errors lose their high bits: ERROR_DELETE_PENDING is
    // 303, or 0x12F, and its low byte gives 47.
    DWORD error;
    std::uint16_t code;
  } cases[] = {
      {ERROR_FILE_NOT_FOUND, CodeNoSuchFile},
      {ERROR_PATH_NOT_FOUND, CodeNoSuchDirectory},
      {ERROR_TOO_MANY_OPEN_FILES, CodeTooManyFiles},
      {ERROR_ACCESS_DENIED, CodeAccessDenied},
      {ERROR_SHARING_VIOLATION, 32},
      {ERROR_DISK_FULL, CodeDiskFull},
      {ERROR_HANDLE_DISK_FULL, CodeDiskFull},
      // The device errors, from the first to the last, and the system's own.
      {ERROR_WRITE_PROTECT, CodeDeviceFailure},
      {ERROR_NOT_READY, CodeDeviceFailure},
      {ERROR_CRC, CodeDeviceFailure},
      {ERROR_GEN_FAILURE, CodeDeviceFailure},
      {ERROR_IO_DEVICE, CodeDeviceFailure},
      // Their neighbours are no device errors.
      {ERROR_NO_MORE_FILES, 18},
      {ERROR_LOCK_VIOLATION, 33},
      {ERROR_INVALID_HANDLE, 6},
      {ERROR_BROKEN_PIPE, 109},
      {ERROR_NO_DATA, 232},
      {ERROR_DELETE_PENDING, ERROR_DELETE_PENDING & 0xFF},
      // A low byte of 0 would read as success.
      {0x100, CodeDeviceFailure},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CodeFromWindowsError(c.error), c.code) << "error " << c.error;
  }
}

// The test framework builds a new fixture object for each test, so no test sees files that another
// left in dir.
class WindowsHostTest : public ::testing::Test {
 protected:
  Host& host = SystemHost();
  TemporaryDirectory dir;
};

// True when the system refuses to write a file marked read-only. Wine run by
// root does not: the file's missing write permission does not stop root.
bool ReadOnlyIsEnforced(const std::string& path) {
  // OPEN_EXISTING neither creates nor truncates, so the probe leaves the contents as they were for
  // the caller's later comparison.
  const HANDLE probe = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  // CreateFileA reports failure with INVALID_HANDLE_VALUE, not with null. Any failure counts as
  // enforcement, so the path must name an existing file.
  if (probe == INVALID_HANDLE_VALUE) return true;
  ::CloseHandle(probe);
  return false;
}

TEST_F(WindowsHostTest, RefusalsGiveTheirCodes) {
  std::filesystem::create_directory(dir / "sub");
  EXPECT_EQ(host.OpenForReading((dir / "missing.txt").c_str()).error, CodeNoSuchFile);
  EXPECT_EQ(host.OpenForReading((dir / "nowhere/in.txt").c_str()).error, CodeNoSuchDirectory);
  // A directory exists but cannot be opened as a plain file, so the answer is denied access and
  // not a missing name; creating over it and removing it are refused alike.
  EXPECT_EQ(host.OpenForReading((dir / "sub").c_str()).error, CodeAccessDenied);
  EXPECT_EQ(host.CreateForWriting((dir / "nowhere/out.txt").c_str()).error, CodeNoSuchDirectory);
  EXPECT_EQ(host.CreateForWriting((dir / "sub").c_str()).error, CodeAccessDenied);
  EXPECT_EQ(host.Remove((dir / "missing.txt").c_str()), CodeNoSuchFile);
  EXPECT_EQ(host.Remove((dir / "nowhere/in.txt").c_str()), CodeNoSuchDirectory);
  EXPECT_EQ(host.Remove((dir / "sub").c_str()), CodeAccessDenied);
  // No handle the system gave: its own code for that, passed on.
  EXPECT_EQ(host.Close(static_cast<HostHandle>(0x7FFF0)), ERROR_INVALID_HANDLE);
}

TEST_F(WindowsHostTest, AReadOnlyFileIsNeitherTruncatedNorDeleted) {
  const std::string path = dir / "read-only.txt";
  WriteFile(path, "kept");
  ASSERT_NE(::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY), 0);
  // Must run after the attribute is set, since it tests the attribute's effect and not merely its
  // presence.
  if (!ReadOnlyIsEnforced(path)) {
    GTEST_SKIP() << "this host writes read-only files (Wine run as root); Windows refuses them with 5";
  }
  EXPECT_EQ(host.CreateForWriting(path.c_str()).error, CodeAccessDenied);
  EXPECT_EQ(host.Remove(path.c_str()), CodeAccessDenied);
  // Shows that the refused creation did not empty the file on its way to failing.
  EXPECT_EQ(ReadFile(path), "kept");
}

// Windows refuses to create over a hidden or system file with attributes
// that leave those out; the host names them, so such a report or message
// file is written over as any other, and keeps its marks.
TEST_F(WindowsHostTest, AHiddenOrSystemFileIsWrittenOverAndKeepsItsMarks) {
  bool refused = false;
  for (const DWORD marks : {DWORD{FILE_ATTRIBUTE_HIDDEN}, DWORD{FILE_ATTRIBUTE_SYSTEM},
                            DWORD{FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM}}) {
    const std::string path = dir / ("marked-" + std::to_string(marks) + ".txt");
    WriteFile(path, "accepted: an older run\n");
    ASSERT_NE(::SetFileAttributesA(path.c_str(), marks), 0);
    const HANDLE probe = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                       nullptr);
    if (probe == INVALID_HANDLE_VALUE) {
      refused = true;
    } else {
      ::CloseHandle(probe);
      WriteFile(path, "accepted: an older run\n");
      ASSERT_NE(::SetFileAttributesA(path.c_str(), marks), 0);
    }
    const HostOutcome created = host.CreateForWriting(path.c_str());
    ASSERT_EQ(created.error, 0) << "attributes " << marks;
    const std::uint8_t text[] = {'n', 'e', 'w'};
    EXPECT_EQ(host.Write(static_cast<HostHandle>(created.value), text, sizeof text).value, 3);
    EXPECT_EQ(host.Close(static_cast<HostHandle>(created.value)), 0);
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(::GetFileAttributesA(path.c_str()) & marks, marks);
    ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  }
  if (!refused) GTEST_SKIP() << "this host writes over hidden and system files as they are (Wine); Windows refuses them";
}

TEST_F(WindowsHostTest, AFileHeldOpenByAnotherIsASharingViolation) {
  WriteFile(dir / "held.txt", "x");
  // A share mode of 0 denies reading, writing and deleting to every later open. Windows checks
  // sharing for each open, not for each process, so this test can play the other program itself.
  const HANDLE held = ::CreateFileA((dir / "held.txt").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(host.OpenForReading((dir / "held.txt").c_str()).error, 32);
  EXPECT_EQ(host.CreateForWriting((dir / "held.txt").c_str()).error, 32);
  EXPECT_EQ(host.Remove((dir / "held.txt").c_str()), 32);
  ::CloseHandle(held);
}

// CR, LF, 1Ah, NUL and the bytes above 7Fh go to the file and come back as
// they are.
TEST_F(WindowsHostTest, BytesPassUnchangedBothWays) {
  // The length is given because the text holds a NUL: without it the string would end after 8
  // bytes, and the bytes above 7Fh would go untested.
  const std::string bytes("a\r\nb\nc\r\x1a\0\x80\xff z", 13);
  const HostOutcome created = host.CreateForWriting((dir / "f.bin").c_str());
  ASSERT_EQ(created.error, 0);
  const auto handle = static_cast<HostHandle>(created.value);
  EXPECT_FALSE(host.IsCharacterDevice(handle));
  const HostOutcome written =
      host.Write(handle, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  EXPECT_EQ(written.error, 0);
  EXPECT_EQ(written.value, static_cast<std::int64_t>(bytes.size()));
  EXPECT_EQ(host.Close(handle), 0);
  EXPECT_EQ(ReadFile(dir / "f.bin"), bytes);

  const HostOutcome opened = host.OpenForReading((dir / "f.bin").c_str());
  ASSERT_EQ(opened.error, 0);
  std::uint8_t buffer[128];
  const HostOutcome read = host.Read(static_cast<HostHandle>(opened.value), buffer, sizeof buffer);
  EXPECT_EQ(read.error, 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(read.value)), bytes);
  // The first read took all 13 bytes, as the buffer has room for 128. The end of the file is then
  // a count of 0 with no error, which is how a caller tells it from a failure.
  const HostOutcome end = host.Read(static_cast<HostHandle>(opened.value), buffer, sizeof buffer);
  EXPECT_EQ(end.value, 0);
  EXPECT_EQ(end.error, 0);
  EXPECT_EQ(host.Close(static_cast<HostHandle>(opened.value)), 0);

  // Creating it again truncates it.
  const HostOutcome again = host.CreateForWriting((dir / "f.bin").c_str());
  ASSERT_EQ(again.error, 0);
  // Read while the new handle is still open, so the truncation is seen to happen at creation and
  // not at the close.
  EXPECT_EQ(ReadFile(dir / "f.bin"), "");
  EXPECT_EQ(host.Close(static_cast<HostHandle>(again.value)), 0);
  EXPECT_EQ(host.Remove((dir / "f.bin").c_str()), 0);
  EXPECT_FALSE(FileExists(dir / "f.bin"));
}

// The kit's standard handles for output and errors are the process's
// standard streams as the system's table holds them at the moment of the
// call.
TEST_F(WindowsHostTest, StandardHandlesFollowTheSystemsTable) {
  const struct {
    DWORD system;
    HostHandle kit;
  } streams[] = {{STD_OUTPUT_HANDLE, StandardOutputHandle}, {STD_ERROR_HANDLE, StandardErrorHandle}};
  for (const auto& stream : streams) {
    SCOPED_TRACE(stream.kit);
    SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), nullptr, FALSE};
    // CREATE_ALWAYS empties the file on the second pass, so the bytes found there belong to the
    // stream under test.
    const HANDLE file = ::CreateFileA((dir / "stream.txt").c_str(), GENERIC_WRITE, FILE_SHARE_READ, &attributes,
                                      CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    const HANDLE saved = ::GetStdHandle(stream.system);
    ::SetStdHandle(stream.system, file);
    const std::uint8_t bytes[] = {'o', 'k', '\r', '\n'};
    const HostOutcome written = host.Write(stream.kit, bytes, sizeof bytes);
    const bool device = host.IsCharacterDevice(stream.kit);
    ::SetStdHandle(stream.system, saved);
    ::CloseHandle(file);
    // The results are checked only after the saved handle is back, so no failed check can leave
    // the process with a redirected stream.
    EXPECT_EQ(written.error, 0);
    // Four bytes in, four counted: a text-mode stream would have put another CR before the LF.
    EXPECT_EQ(written.value, 4);
    EXPECT_FALSE(device);
    EXPECT_EQ(ReadFile(dir / "stream.txt"), "ok\r\n");
  }
}

// What the kit opens, others may still read; what it reads, others may
// still write and delete.
TEST_F(WindowsHostTest, OpenFilesAreSharedWithOtherPrograms) {
  const auto othersMay = [](const std::string& path, DWORD access) {
    // This open offers every kind of sharing, so it does not itself conflict with the kit's
    // handle; what the kit's handle shares decides the result.
    const HANDLE other = ::CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    if (other == INVALID_HANDLE_VALUE) return false;
    ::CloseHandle(other);
    return true;
  };
  const HostOutcome written = host.CreateForWriting((dir / "result.txt").c_str());
  ASSERT_EQ(written.error, 0);
  EXPECT_TRUE(othersMay(dir / "result.txt", GENERIC_READ));
  EXPECT_FALSE(othersMay(dir / "result.txt", GENERIC_WRITE)) << "no one else writes the kit's file";
  EXPECT_EQ(host.Close(static_cast<HostHandle>(written.value)), 0);

  WriteFile(dir / "in.txt", "1");
  const HostOutcome read = host.OpenForReading((dir / "in.txt").c_str());
  ASSERT_EQ(read.error, 0);
  // All three rights are asked for in one open, so withholding any one of them would fail it.
  EXPECT_TRUE(othersMay(dir / "in.txt", GENERIC_READ | GENERIC_WRITE | DELETE));
  EXPECT_EQ(host.Close(static_cast<HostHandle>(read.value)), 0);
}

// A pipe's end set not to wait, as another process may leave one it shares.
void SetNoWait(HANDLE end) {
  DWORD mode = PIPE_READMODE_BYTE | PIPE_NOWAIT;
  ASSERT_NE(::SetNamedPipeHandleState(end, &mode, nullptr, nullptr), 0) << "error " << ::GetLastError();
}

// What the other end of a pipe does a while after the test has started its
// own read or write there: long enough that the host's call meets an empty
// or full pipe first.
struct LateEnd {
  HANDLE end;
  std::string written;  // the bytes to write, or empty to read the pipe dry
  std::string read;
};

DWORD WINAPI ActLate(void* context) {
  LateEnd& late = *static_cast<LateEnd*>(context);
  ::Sleep(300);
  if (!late.written.empty()) {
    DWORD n = 0;
    ::WriteFile(late.end, late.written.data(), static_cast<DWORD>(late.written.size()), &n, nullptr);
    ::CloseHandle(late.end);
    return 0;
  }
  // Read dry until the writer has gone, waiting the while on an end that
  // does not wait itself.
  char buffer[65536];
  for (;;) {
    DWORD n = 0;
    if (::ReadFile(late.end, buffer, sizeof buffer, &n, nullptr) != 0) {
      if (n == 0) return 0;
      late.read.append(buffer, n);
    } else if (::GetLastError() == ERROR_NO_DATA) {
      ::Sleep(1);
    } else {
      return 0;
    }
  }
}

// A write larger than a pipe set not to wait could ever hold, whose reader
// comes late: a write that waits hands over every byte, in order, as the
// reader makes room, where the system's call takes what fits or nothing.
TEST_F(WindowsHostTest, AWriteLargerThanAPipeSetNotToWaitIsHandedOverWhole) {
  const std::string name = "\\\\.\\pipe\\kit-short-" + std::to_string(::GetCurrentProcessId());
  const HANDLE server = ::CreateNamedPipeA(name.c_str(), PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE | PIPE_NOWAIT, 1, 0,
                                           4096, 0, nullptr);
  ASSERT_NE(server, INVALID_HANDLE_VALUE);
  const HANDLE client = ::CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(client, INVALID_HANDLE_VALUE);
  SetNoWait(client);
  LateEnd late{server, {}, {}};
  const HANDLE reader = ::CreateThread(nullptr, 0, ActLate, &late, 0, nullptr);
  ASSERT_NE(reader, nullptr);
  std::string block(1 << 18, 'x');
  for (std::size_t i = 0; i < block.size(); i += 4093) block[i] = static_cast<char>('a' + i % 26);
  const HostOutcome written = host.Write(reinterpret_cast<HostHandle>(client),
                                         reinterpret_cast<const std::uint8_t*>(block.data()), block.size());
  ::CloseHandle(client);
  ::WaitForSingleObject(reader, INFINITE);
  ::CloseHandle(reader);
  ::CloseHandle(server);
  EXPECT_EQ(written.error, 0);
  EXPECT_EQ(written.value, static_cast<std::int64_t>(block.size()));
  EXPECT_TRUE(late.read == block) << late.read.size() << " bytes arrived";
}

TEST_F(WindowsHostTest, CharacterDevicesArriveAsSuch) {
  const HostOutcome null = host.CreateForWriting("NUL");
  ASSERT_EQ(null.error, 0);
  EXPECT_TRUE(host.IsCharacterDevice(static_cast<HostHandle>(null.value)));
  EXPECT_EQ(host.Close(static_cast<HostHandle>(null.value)), 0);

  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  ASSERT_NE(::CreatePipe(&readEnd, &writeEnd, nullptr, 0), 0);
  EXPECT_FALSE(host.IsCharacterDevice(reinterpret_cast<HostHandle>(writeEnd)));
  const std::uint8_t byte = '7';
  // The pipe buffers this byte, so the write finishes with no read pending, and the byte can still
  // be read after the writing end is closed.
  EXPECT_EQ(host.Write(reinterpret_cast<HostHandle>(writeEnd), &byte, 1).value, 1);
  // Closed before the reads: with a writer still open, the second read would wait for more data.
  EXPECT_EQ(host.Close(reinterpret_cast<HostHandle>(writeEnd)), 0);
  // A pipe whose writer has gone is at its end: no failure.
  std::uint8_t buffer[128];
  EXPECT_EQ(host.Read(reinterpret_cast<HostHandle>(readEnd), buffer, sizeof buffer).value, 1);
  // Windows reports a broken pipe here, which the code table translates to 109, so the host's read
  // has to turn this case into an ordinary end.
  const HostOutcome end = host.Read(reinterpret_cast<HostHandle>(readEnd), buffer, sizeof buffer);
  EXPECT_EQ(end.value, 0);
  EXPECT_EQ(end.error, 0);
  EXPECT_EQ(host.Close(reinterpret_cast<HostHandle>(readEnd)), 0);
}

// Whether the pipe's end is set not to wait, or waits.
TEST_F(WindowsHostTest, AWriteToAPipeWithoutReaderFails) {
  for (const bool noWait : {false, true}) {
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    ASSERT_NE(::CreatePipe(&readEnd, &writeEnd, nullptr, 0), 0);
    if (noWait) SetNoWait(writeEnd);
    ::CloseHandle(readEnd);
    const std::uint8_t byte = '7';
    const HostOutcome written = host.Write(reinterpret_cast<HostHandle>(writeEnd), &byte, 1);
    EXPECT_NE(written.error, 0) << (noWait ? "no-wait pipe" : "pipe");
    ::CloseHandle(writeEnd);
  }
}

// A read waits on an empty pipe that another process set not to wait, as on
// any other, until the writer writes, and then sees the end once it has gone.
TEST_F(WindowsHostTest, AReadWaitsOnAPipeSetNotToWait) {
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  ASSERT_NE(::CreatePipe(&readEnd, &writeEnd, nullptr, 0), 0);
  SetNoWait(readEnd);
  std::uint8_t buffer[128];
  DWORD n = 0;
  ASSERT_EQ(::ReadFile(readEnd, buffer, sizeof buffer, &n, nullptr), 0) << "the pipe waited";
  ASSERT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_NO_DATA));

  LateEnd late{writeEnd, "1 0.5\r\n", {}};
  const HANDLE writer = ::CreateThread(nullptr, 0, ActLate, &late, 0, nullptr);
  ASSERT_NE(writer, nullptr);
  const HostOutcome got = host.Read(reinterpret_cast<HostHandle>(readEnd), buffer, sizeof buffer);
  EXPECT_EQ(got.error, 0);
  ASSERT_EQ(got.value, 7);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer), 7), "1 0.5\r\n");
  const HostOutcome end = host.Read(reinterpret_cast<HostHandle>(readEnd), buffer, sizeof buffer);
  EXPECT_EQ(end.error, 0);
  EXPECT_EQ(end.value, 0);
  ::WaitForSingleObject(writer, INFINITE);
  ::CloseHandle(writer);
  ::CloseHandle(readEnd);
}

// A write waits on a full pipe that another process set not to wait, where
// the system's call takes nothing, until the reader makes room.
TEST_F(WindowsHostTest, AWriteWaitsOnAFullPipeSetNotToWait) {
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  ASSERT_NE(::CreatePipe(&readEnd, &writeEnd, nullptr, 4096), 0);
  SetNoWait(writeEnd);
  const std::string block(128, 'x');
  std::string filled;
  for (;;) {
    DWORD n = 0;
    ASSERT_NE(::WriteFile(writeEnd, block.data(), static_cast<DWORD>(block.size()), &n, nullptr), 0);
    if (n == 0) break;
    filled.append(block, 0, n);
    ASSERT_LT(filled.size(), std::size_t{1} << 24) << "the pipe never filled";
  }

  LateEnd late{readEnd, {}, {}};
  const HANDLE reader = ::CreateThread(nullptr, 0, ActLate, &late, 0, nullptr);
  ASSERT_NE(reader, nullptr);
  const std::string last(128, 'y');
  const HostOutcome written = host.Write(reinterpret_cast<HostHandle>(writeEnd),
                                         reinterpret_cast<const std::uint8_t*>(last.data()), last.size());
  EXPECT_EQ(written.error, 0);
  EXPECT_EQ(written.value, 128);
  ::CloseHandle(writeEnd);
  ::WaitForSingleObject(reader, INFINITE);
  ::CloseHandle(reader);
  ::CloseHandle(readEnd);
  EXPECT_TRUE(late.read == filled + last) << late.read.size() << " bytes arrived";
}

// The test's own command line is ASCII, where the system's "ANSI" text and
// UTF-8 agree.
TEST_F(WindowsHostTest, TheCommandLineIsTheSystemsWholeTextSplitAsTheCRuntimeSplitsIt) {
  ASSERT_NE(host.RawCommandLine(), nullptr);
  EXPECT_STREQ(host.RawCommandLine(), ::GetCommandLineA());
  ASSERT_NE(host.ProcessArguments(), nullptr);
  EXPECT_EQ(*host.ProcessArguments(), SeparateArguments(host.RawCommandLine()));
}

// Whether the file of the wide `name` exists, as the system itself sees it.
bool WideFileExists(const std::wstring& name) { return ::GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::wstring Wide(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

// A name in UTF-8 is the file of that name in any script, whatever the code
// page; a name that is not UTF-8 names no file.
TEST_F(WindowsHostTest, NamesAreUtf8InAnyScript) {
  const struct {
    const char* utf8;
    const wchar_t* wide;
  } names[] = {{"вход.txt", L"\u0432\u0445\u043E\u0434.txt"},
               {"入力.txt", L"\u5165\u529B.txt"},
               {"entrée 😀.txt", L"entr\u00E9e \U0001F600.txt"}};
  for (const auto& name : names) {
    SCOPED_TRACE(name.utf8);
    const std::string path = dir / name.utf8;
    const HostOutcome created = host.CreateForWriting(path.c_str());
    ASSERT_EQ(created.error, 0);
    EXPECT_EQ(host.Close(static_cast<HostHandle>(created.value)), 0);
    EXPECT_TRUE(WideFileExists(Wide(dir.path()) + L"/" + name.wide));
    const HostOutcome opened = host.OpenForReading(path.c_str());
    ASSERT_EQ(opened.error, 0);
    EXPECT_EQ(host.Close(static_cast<HostHandle>(opened.value)), 0);
    EXPECT_EQ(host.Remove(path.c_str()), 0);
    EXPECT_FALSE(WideFileExists(Wide(dir.path()) + L"/" + name.wide));
  }
  EXPECT_EQ(host.OpenForReading((dir / "\xEE\xF2.txt").c_str()).error, ERROR_INVALID_NAME);
  EXPECT_EQ(host.CreateForWriting((dir / "\xC0\xAF").c_str()).error, ERROR_INVALID_NAME);
  EXPECT_EQ(host.Remove((dir / "\xFF").c_str()), ERROR_INVALID_NAME);
}

// Past MAX_PATH, absolute and relative, with either separator and with "."
// and ".." on the way.
TEST_F(WindowsHostTest, NamesLongerThanMaxPathAreFilesAsAnyOther) {
  const std::string segment(60, 'd');
  std::string deep = dir.path();
  std::string relative = ".";
  for (int i = 0; i < 5; ++i) {
    deep += "/" + segment;
    relative += "/" + segment;
    ASSERT_NE(::CreateDirectoryW(Wide(deep).c_str(), nullptr), 0);
  }
  std::string backslashed = deep + "/./" + segment + "/../файл.txt";
  for (char& byte : backslashed) {
    if (byte == '/') byte = '\\';
  }
  ASSERT_GT(backslashed.size(), 300u);
  for (const std::string& name : {deep + "/файл.txt", backslashed}) {
    SCOPED_TRACE(name);
    const HostOutcome created = host.CreateForWriting(name.c_str());
    ASSERT_EQ(created.error, 0);
    const auto handle = static_cast<HostHandle>(created.value);
    const std::uint8_t byte = 'x';
    EXPECT_EQ(host.Write(handle, &byte, 1).value, 1);
    EXPECT_EQ(host.Close(handle), 0);
    const HostOutcome opened = host.OpenForReading(name.c_str());
    ASSERT_EQ(opened.error, 0);
    EXPECT_EQ(host.Close(static_cast<HostHandle>(opened.value)), 0);
    EXPECT_EQ(host.OpenForReading((name + ".missing").c_str()).error, CodeNoSuchFile);
    EXPECT_EQ(host.Remove(name.c_str()), 0);
    EXPECT_EQ(host.Remove(name.c_str()), CodeNoSuchFile);
  }
  // A relative name as long, from the test's folder.
  wchar_t own[MAX_PATH];
  ASSERT_NE(::GetCurrentDirectoryW(MAX_PATH, own), 0u);
  ASSERT_NE(::SetCurrentDirectoryW(Wide(dir.path()).c_str()), 0);
  const std::string name = relative + "/../" + segment + "/input.txt";
  ASSERT_GT(name.size(), 260u);
  const HostOutcome created = host.CreateForWriting(name.c_str());
  EXPECT_EQ(created.error, 0);
  if (created.error == 0) {
    EXPECT_EQ(host.Close(static_cast<HostHandle>(created.value)), 0);
  }
  EXPECT_TRUE(WideFileExists(Wide(deep) + L"/input.txt"));
  EXPECT_EQ(host.Remove(name.c_str()), 0);
  ::SetCurrentDirectoryW(own);
}

}  // namespace
