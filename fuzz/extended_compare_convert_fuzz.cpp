// The exact operations on any 80-bit patterns, against the x87 unit: the
// comparison (ordering and unordered), the nearest double, the conversion of
// an unsigned 64-bit integer (the first operand's significand), and the sign
// operations, which change the sign bit alone. Input: see
// extended_operands_fuzz.h.

#include <bit>

#include "extended_compare.h"
#include "extended_from_integer.h"
#include "extended_sign.h"
#include "extended_to_double.h"
#include "extended_operands_fuzz.h"
#include "x87_reference.h"

using namespace kit::test_support;

namespace {

using namespace kit::extended;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzBytes bytes(data, size);
  const FuzzOperands operands = OperandsFrom(bytes);
  const Extended a = operands.a;
  const Extended b = operands.b;

  Require(Compare(a, b) == X87Compare(a, b), "compare %s with %s: software %d, x87 %d", Shown(a).c_str(),
          Shown(b).c_str(), static_cast<int>(Compare(a, b)), static_cast<int>(X87Compare(a, b)));

  const auto soft = std::bit_cast<std::uint64_t>(ExtendedToDouble(a));
  const auto unit = std::bit_cast<std::uint64_t>(X87ToDouble(a));
  Require(soft == unit, "%s to double: software %016" PRIX64 ", x87 %016" PRIX64, Shown(a).c_str(), soft, unit);

  const std::uint64_t integer = Significand(a) >> (ExponentField(b) & 63);
  Require(Shown(ExtendedFromUnsigned(integer)) == Shown(X87FromUnsigned(integer)), "from unsigned %" PRIu64 ": %s, x87 %s",
          integer, Shown(ExtendedFromUnsigned(integer)).c_str(), Shown(X87FromUnsigned(integer)).c_str());

  const Extended negated = Negate(a);
  const Extended absolute = AbsoluteValue(a);
  Require(Significand(negated) == Significand(a) && ExponentField(negated) == (ExponentField(a) ^ 0x8000) &&
              Significand(absolute) == Significand(a) && ExponentField(absolute) == (ExponentField(a) & 0x7FFF),
          "the sign operations on %s changed more than the sign", Shown(a).c_str());
  return 0;
}
