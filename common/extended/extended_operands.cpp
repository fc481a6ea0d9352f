/*
 * Settles results that need no arithmetic, from the kinds the caller has already worked out. An
 * unsupported operand outranks any NaN, and otherwise one operand's NaN becomes the result.
 */
#include "extended_operands.h"

namespace kit {
namespace extended {

namespace {

Extended Quieted(Extended value) { return {value.exponentField, value.significand | ExtendedQuietBit}; }

bool IsNaN(OperandKind kind) { return kind == OperandKind::QuietNaN || kind == OperandKind::SignalingNaN; }

}  // namespace

ExtendedResult InvalidResult() {
  ExtendedResult result{DefaultNaN};
  result.invalid = true;
  return result;
}

ExtendedResult PropagateNaN(Extended a, OperandKind aKind, Extended b, OperandKind bKind) {
  if (aKind == OperandKind::Unsupported || bKind == OperandKind::Unsupported) return InvalidResult();
  ExtendedResult result{};
  // Read from the kinds, since quieting removes the difference from the value.
  result.invalid = aKind == OperandKind::SignalingNaN || bKind == OperandKind::SignalingNaN;
  if (IsNaN(aKind) && IsNaN(bKind)) {
    if (aKind != bKind) {
      // Already quiet, so it passes unchanged.
      result.value = aKind == OperandKind::QuietNaN ? a : b;
    } else {
      // Of equal significands, the positive NaN.
      const bool bWins = b.significand > a.significand || (b.significand == a.significand && !IsNegative(b));
      result.value = Quieted(bWins ? b : a);
    }
  } else {
    // Relies on the caller: if a is no NaN, b must be one.
    result.value = Quieted(IsNaN(aKind) ? a : b);
  }
  return result;
}

}  // namespace extended
}  // namespace kit
