#include "extended_compare.h"

#include "extended_operands.h"

namespace kit {
namespace extended {

namespace {

// Magnitudes order as the pair (exponent, significand), once denormal
// patterns count at exponent 1.
ExtendedOrder CompareMagnitudes(Extended a, Extended b) {
  const std::int32_t aExponent = EffectiveExponent(a);
  const std::int32_t bExponent = EffectiveExponent(b);
  if (aExponent != bExponent) return aExponent < bExponent ? ExtendedOrder::Less : ExtendedOrder::Greater;
  if (a.significand != b.significand) {
    return a.significand < b.significand ? ExtendedOrder::Less : ExtendedOrder::Greater;
  }
  return ExtendedOrder::Equal;
}

}  // namespace

ExtendedOrder CompareAnyOperands(Extended a, Extended b) {
  const OperandKind aKind = KindOf(a);
  const OperandKind bKind = KindOf(b);
  if (IsNaNOrUnsupported(aKind) || IsNaNOrUnsupported(bKind)) return ExtendedOrder::Unordered;
  if (aKind == OperandKind::Zero && bKind == OperandKind::Zero) return ExtendedOrder::Equal;
  // A zero against a value of the other sign falls on the side that sign
  // says.
  return SignedOrder(IsNegative(a), IsNegative(b), CompareMagnitudes(a, b));
}

}  // namespace extended
}  // namespace kit
