#pragma once
// An 80-bit value as the nearest double, for messages that show loads and
// differences to people; never used in a judgement.

#include "extended.h"

double ExtendedToDouble(Extended value);
