#pragma once
// How process tests start the kit's programs, so that the same tests can run
// the programs of this build or the shipped ones: the emulator's words first
// when KIT_EMULATOR names one (blank-separated), then the program's path,
// in KIT_PROGRAM_DIR when that is set, else where this build made it.

#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> ProgramCommand(std::string_view name);
