#pragma once
// What only a POSIX system shows of a child process.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "run_process.h"

namespace kit {
namespace test_support {

// Waits until the child `pid` sleeps in a kernel function whose name holds
// `kernelFunction`, as /proc/<pid>/wchan shows it: "pipe_read" while it is
// blocked reading an empty pipe or FIFO, "pipe_write" while it is blocked on
// a full one. This is the sign that a signal sent now meets the program in
// that call and not in its start-up. False when the child has ended or does
// not get there within `timeout`.
bool WaitUntilBlockedIn(pid_t pid, std::string_view kernelFunction,
                        std::chrono::milliseconds timeout = std::chrono::seconds(60));

// The words that run the program `name` with `arguments` as an unprivileged
// user, or none, with the reason, where this machine cannot do that. The
// program is a copy in `directory`, since that user may not reach the build
// (a tree under a folder of mode 700, as a home directory or `mktemp -d`
// makes it), and runs behind the build's emulator, which the user must reach
// too.
struct UnprivilegedCommand {
  std::vector<std::string> words;  // empty when there is none
  std::string reason;              // why there is none
};
UnprivilegedCommand UnprivilegedProgramCommand(std::string_view name, const std::vector<std::string>& arguments,
                                               const TemporaryDirectory& directory);

}  // namespace test_support
}  // namespace kit
