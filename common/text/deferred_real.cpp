/*
 * Settles equality with an integer by converting, where Equals' digit test cannot.
 */
#include "deferred_real.h"

namespace kit {
namespace text {

using kit::extended::ExtendedFromUnsigned;
using kit::extended::IsEqual;

bool DeferredReal::ValueEquals(std::uint64_t integer) const {
  // Nothing is cached: each call converts a short decimal again.
  return IsEqual(Value(), ExtendedFromUnsigned(integer));
}

}  // namespace text
}  // namespace kit
