#pragma once
// The commands that start the kit's programs in the process-level tests.
//
// A build for another processor runs its programs under an emulator, since
// the machine that runs the tests need not be able to start them by itself;
// every command then begins with the emulator's words.

#include <string>
#include <string_view>
#include <vector>

// The command that runs the program `name` ("checker" or "generator"): the
// emulator's words, if the build has an emulator, then the program's path,
// `$KIT_PROGRAM_DIR/<name>` when that variable is set, else the program that
// this build made. Throws std::invalid_argument for any other name.
std::vector<std::string> ProgramCommand(std::string_view name);

// The same command followed by `arguments`.
std::vector<std::string> ProgramCommand(std::string_view name, const std::vector<std::string>& arguments);

// Whether the programs run under an emulator, whose own handles, limits and
// signal handling stand between a test and the program.
bool ProgramsAreEmulated();
