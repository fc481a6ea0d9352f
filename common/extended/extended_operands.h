#pragma once
// How the arithmetic operations sort their operands before any arithmetic:
// the kinds of value an 80-bit pattern can be, and the NaN that an operation
// gives when an operand is a NaN or no result exists. The rules are those of
// the x87 unit, so that every pattern gives the same bits as the hardware
// the format comes from.

#include <cstdint>

#include "extended.h"

namespace kit {
namespace extended {

enum class OperandKind {
  Zero,      // either sign
  Finite,    // normal, denormal, or a denormal pattern with its integer bit set
  Infinity,  // either sign
  QuietNaN,
  SignalingNaN,
  // Patterns with a nonzero exponent and a clear integer bit (unnormals,
  // pseudo-infinities, pseudo-NaNs): every operation refuses them as invalid.
  Unsupported,
};

constexpr OperandKind KindOf(Extended value) {
  const std::int32_t exponent = BiasedExponent(value);
  if (exponent == 0) return value.significand == 0 ? OperandKind::Zero : OperandKind::Finite;
  if ((value.significand & ExtendedIntegerBit) == 0) return OperandKind::Unsupported;
  if (exponent != ExtendedMaximumExponent) return OperandKind::Finite;
  if (value.significand == ExtendedIntegerBit) return OperandKind::Infinity;
  return (value.significand & ExtendedQuietBit) != 0 ? OperandKind::QuietNaN : OperandKind::SignalingNaN;
}

// True for a normal value: the operations' common case, which needs no
// sorting out.
constexpr bool IsNormal(Extended value) {
  const std::int32_t exponent = BiasedExponent(value);
  return exponent != 0 && exponent != ExtendedMaximumExponent && (value.significand & ExtendedIntegerBit) != 0;
}

constexpr bool IsNaNOrUnsupported(OperandKind kind) {
  return kind == OperandKind::QuietNaN || kind == OperandKind::SignalingNaN || kind == OperandKind::Unsupported;
}

// The exponent a finite operand's significand is scaled by: denormal
// patterns count at exponent 1, like the smallest normal ones.
constexpr std::int32_t EffectiveExponent(Extended value) {
  const std::int32_t exponent = BiasedExponent(value);
  return exponent == 0 ? 1 : exponent;
}

// The "indefinite" NaN that an invalid operation gives.
constexpr Extended DefaultNaN =
    PackExtended(true, ExtendedMaximumExponent, ExtendedIntegerBit | ExtendedQuietBit);

// The result of a two-operand operation when either operand is a NaN or
// unsupported (the caller has found that one is): an unsupported operand
// gives the default NaN; otherwise the NaN operand, quieted, or of two NaNs
// the quiet one, or of two alike the one with the larger significand (the
// positive one when the significands are equal).
// Invalid when an operand is a signalling NaN or unsupported.
ExtendedResult PropagateNaN(Extended a, OperandKind aKind, Extended b, OperandKind bKind);

// The default NaN with the invalid flag.
ExtendedResult InvalidResult();

}  // namespace extended
}  // namespace kit
