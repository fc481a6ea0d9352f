/*
 * The slower path of Equals: converts the real, then compares extended values.
 */
#include "deferred_real.h"

bool DeferredReal::ValueEquals(std::uint64_t integer) const {
  return IsEqual(Value(), ExtendedFromUnsigned(integer));
}
