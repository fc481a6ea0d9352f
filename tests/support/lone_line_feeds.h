#pragma once
// The bridge between the two line-end rules: the programs that let an LF
// alone end a line must decide on any bytes as the legacy checker decides on
// the same bytes with every such LF made CR LF, so tests and fuzzers hold the
// one against the other through this conversion.

#include <string>
#include <string_view>

namespace kit {
namespace test_support {

// `bytes` with a CR put in front of every LF that no CR precedes.
inline std::string WithCarriageReturns(std::string_view bytes) {
  std::string converted;
  converted.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) converted += '\r';
    converted += bytes[i];
  }
  return converted;
}

}  // namespace test_support
}  // namespace kit
