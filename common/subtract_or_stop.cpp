/*
 * Subtracts two extended values and returns only when neither fault flag is set.
 */
#include "subtract_or_stop.h"

#include "extended_add.h"
#include "host_codes.h"
#include "program_end.h"

Extended SubtractOrStop(Extended minuend, Extended subtrahend, unsigned line, const char* file) {
  const ExtendedResult difference = Subtract(minuend, subtrahend);
  // Tested before overflow, so 207 wins if both flags are set.
  if (difference.invalid) RunTimeError(CodeInvalidOperation, PlaceInSource(file, line));
  if (difference.overflowed) RunTimeError(CodeFloatingOverflow, PlaceInSource(file, line));
  return difference.value;
}
