// A name bound to a file: opening and closing, and the standard streams
// that the empty name borrows, on the in-memory host; and
// deleting a file by its bound name, on the real file system.

#include <gtest/gtest.h>

#include "fake_host.h"
#include "file_binding.h"
#include "host_codes.h"
#include "io_error.h"
#include "run_process.h"

#include <filesystem>

using namespace kit::test_support;

namespace {

using namespace kit::host;
using namespace kit::runtime;

TEST(FileBinding, TheEmptyNameBorrowsAStandardStreamThatCloseLeavesOpen) {
  FakeHost host;
  host.files = {{"in", "1 0 1\r\n"}};
  FileBinding reading("in");
  reading.OpenForReading();
  ASSERT_TRUE(reading.IsOpen());
  FileBinding writing("out");
  writing.CreateForWriting();
  ASSERT_TRUE(writing.IsOpen());
  EXPECT_EQ(host.files.count("out"), 1u);
  FileBinding input("");
  input.OpenForReading();
  EXPECT_EQ(input.Handle(), StandardInputHandle);
  FileBinding output("");
  output.CreateForWriting();
  EXPECT_EQ(output.Handle(), StandardOutputHandle);
  EXPECT_EQ(host.OpenHandleCount(), 2u) << "the standard streams are borrowed, not opened";
  for (FileBinding* binding : {&reading, &writing, &input, &output}) binding->Close();
  EXPECT_EQ(host.OpenHandleCount(), 0u);
  EXPECT_EQ(host.CallsOf(HostCallKind::Close).size(), 2u) << "nor closed";
  EXPECT_EQ(IoErrorCode, 0);
  reading.Close();
  EXPECT_EQ(TakeIoErrorCode(), CodeFileNotOpen);
  FileBinding missing("missing");
  missing.OpenForReading();
  EXPECT_EQ(TakeIoErrorCode(), CodeNoSuchFile);
  EXPECT_FALSE(missing.IsOpen());
}

// A binding of a file alone hands the empty name, and a name that a NUL
// byte empties, to the system, which refuses it: a program's file argument
// given as "" never writes into standard output.
TEST(FileBinding, OfAFileAloneTheEmptyNameIsNoStreamButARefusedName) {
  for (const std::string& name : {std::string(), std::string("\0out", 4)}) {
    SCOPED_TRACE(name.size());
    FileBinding writing(name, EmptyName::NoFile);
    writing.CreateForWriting();
    EXPECT_FALSE(writing.IsOpen());
    EXPECT_NE(TakeIoErrorCode(), 0) << "the system's refusal";
    FileBinding reading(name, EmptyName::NoFile);
    reading.OpenForReading();
    EXPECT_FALSE(reading.IsOpen());
    EXPECT_NE(TakeIoErrorCode(), 0);
  }
}

// The rows run in order on one directory: the first deletes present.txt, so the same name then
// gives 2. A missing directory on the way gives 3, and a directory as the target gives 5 and
// stays.
TEST(FileBindingDelete, ReportsTheSystemsRefusalsAsCodes) {
  TemporaryDirectory dir;
  WriteFile(dir / "present.txt", "x");
  ASSERT_TRUE(std::filesystem::create_directory(dir / "folder"));
  const struct {
    std::string name;
    std::uint16_t code;
  } cases[] = {
      {dir / "present.txt", 0},
      {dir / "present.txt", 2},  // already gone
      {"/kit-no-such-file-under-the-root", 2},
      {dir / "missing/file.txt", 3},
      {dir / "folder", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared so that the code taken below can only come from this row's deletion.
    IoErrorCode = 0;
    FileBinding(c.name).Delete();
    EXPECT_EQ(TakeIoErrorCode(), c.code);
    EXPECT_EQ(IoErrorCode, 0);
  }
  EXPECT_FALSE(FileExists(dir / "present.txt"));
  EXPECT_TRUE(FileExists(dir / "folder"));
}

TEST(FileBindingDelete, IsCarriedOutOverAPendingCode) {
  TemporaryDirectory dir;
  WriteFile(dir / "f", "x");
  IoErrorCode = 106;
  FileBinding(dir / "f").Delete();
  EXPECT_EQ(IoErrorCode, 106) << "success leaves the pending code";
  EXPECT_FALSE(FileExists(dir / "f"));
  FileBinding(dir / "f").Delete();
  EXPECT_EQ(IoErrorCode, 2) << "a failure replaces it";
  // The code outlives the test, so it is cleared lest a later one start with it pending.
  IoErrorCode = 0;
}

}  // namespace
