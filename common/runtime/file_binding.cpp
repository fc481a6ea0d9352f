/*
 * Removes the bound file through the host; success leaves an earlier pending code untouched.
 */
#include "file_binding.h"

#include "host.h"
#include "io_error.h"

void FileBinding::Delete() {
  const std::uint16_t code = CurrentHost().Remove(name_.c_str());
  if (code != 0) SetIoError(code);
}
