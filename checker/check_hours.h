#pragma once
// The judgement: the output must hold, for each hour 1 to HourCount, a line
// with the hour's number and a load within LoadTolerance of the jury's, with
// nothing else on the line, and nothing but blanks after the last line.

#include <cstdint>

#include "extended.h"

extern std::int32_t HourCount;

// The nearest 80-bit value to 0.00100001 (not 0.001): the widest difference
// between the jury's and the contestant's load that is still accepted.
extern const Extended LoadTolerance;

// Takes HourCount, the third integer of the input file.
void ReadHourCount();

// Walks the answer and the output in step and ends in WriteVerdict.
[[noreturn]] void CheckHours();
