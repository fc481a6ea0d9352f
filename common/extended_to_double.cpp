/*
 * Narrows with one plain cast, losing precision beyond a double's.
 */
#include "extended_to_double.h"

double ExtendedToDouble(Extended value) { return static_cast<double>(value); }
