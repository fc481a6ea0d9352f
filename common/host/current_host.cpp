/*
 * Swaps the host in use through one shared pointer.
 */
#include "host.h"

namespace kit {
namespace host {

namespace {

// Not owned: an installed host must live until it is replaced.
Host* current = nullptr;

}  // namespace

Host& CurrentHost() { return current != nullptr ? *current : SystemHost(); }

Host* SetHost(Host* host) {
  Host* previous = current;
  current = host;
  return previous;
}

}  // namespace host
}  // namespace kit
