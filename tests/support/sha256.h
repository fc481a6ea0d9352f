#pragma once
// SHA-256 of a byte string, as 64 lower-case hexadecimal digits, for hosts
// that have no sha256sum to run.

#include <string>
#include <string_view>

namespace kit {
namespace test_support {

std::string Sha256Hex(std::string_view bytes);

}  // namespace test_support
}  // namespace kit
