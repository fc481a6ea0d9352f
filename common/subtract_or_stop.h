#pragma once
// The checker's one rounded operation of its own, with the stop that its
// floating-point mode demands: an overflow or an invalid operation ends the
// program at the statement that made it, before the result is used.

#include "extended.h"

// minuend - subtrahend, one rounded operation. An overflow ends the program
// with run-time error 205, an invalid operation with 207, each at the
// caller's statement (the line of the call in the caller's source file).
// Neither can come from the values ParseReal gives but the overflow of two
// large loads of opposite sign.
Extended SubtractOrStop(Extended minuend, Extended subtrahend, unsigned line = __builtin_LINE(),
                        const char* file = __builtin_FILE());
