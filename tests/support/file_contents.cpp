// Whole-file reads and writes for tests, in plain standard C++: the same on
// every system, so each process runner keeps only what its system needs.

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "run_process.h"

namespace kit {
namespace test_support {

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

void WriteFile(const std::string& path, const std::string& contents) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << contents;
  if (!file) throw std::runtime_error("cannot write " + path);
}

void WriteAcceptedCase(const TemporaryDirectory& directory) {
  WriteFile(directory / "in.txt", "1 0 2\r\n");
  WriteFile(directory / "ans.txt", "1 0.9\r\n2 0.5\r\n");
  WriteFile(directory / "out.txt", "1 0.9\r\n2 0.5\r\n");
}

}  // namespace test_support
}  // namespace kit
