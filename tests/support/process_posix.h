#pragma once
// What only a POSIX system shows of a child process.

#include <sys/types.h>

#include <chrono>
#include <string_view>

// Waits until the child `pid` sleeps in a kernel function whose name holds
// `kernelFunction`, as /proc/<pid>/wchan shows it: "pipe_read" while it is
// blocked reading an empty pipe or FIFO, "pipe_write" while it is blocked on
// a full one. This is the sign that a signal sent now meets the program in
// that call and not in its start-up. False when the child has ended or does
// not get there within `timeout`.
bool WaitUntilBlockedIn(pid_t pid, std::string_view kernelFunction,
                        std::chrono::milliseconds timeout = std::chrono::seconds(60));
