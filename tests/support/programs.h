#pragma once
// Where the programs under test are: the ones of this build, or the ones in
// $KIT_PROGRAM_DIR (the shipped binaries), behind an optional emulator.

#include <string>
#include <string_view>
#include <vector>

#include "run_process.h"

namespace kit {
namespace test_support {

// The words that run the program `name` (checker, generator, ...): the
// emulator's words, if this build has one, then the program's path, which is
// the program's file in $KIT_PROGRAM_DIR when that is set and the program of
// this build otherwise. Throws when `name` is not a program of this build.
std::vector<std::string> ProgramCommand(std::string_view name);

// ProgramCommand(name) followed by `arguments`.
std::vector<std::string> ProgramCommand(std::string_view name, const std::vector<std::string>& arguments);

// A program's run: its exit status and both its streams.
struct Ran {
  int status;
  std::string standardOutput;
  std::string standardError;
};

// Runs the program `name` with `arguments` in `dir`, with `standardInput` on
// its standard input; its standard error passes through dir/stderr.txt.
Ran RunProgram(const TemporaryDirectory& dir, std::string_view name, const std::vector<std::string>& arguments,
               const std::string& standardInput = {});

}  // namespace test_support
}  // namespace kit
