// The number conversions on the tokens the checker meets: hour numbers and
// loads of the task's answer files, and an integer header. One iteration is
// one token; a failed conversion stops the run, so that a fast wrong result
// cannot pass for a measurement.
//
// Under the checker's mode no flag is raised between conversions, and on some
// processors the first inexact x87 result after a clear flag costs a
// microcode assist of tens of nanoseconds. The *_inexact_pending runs give
// the same tokens with the inexact flag already raised, which separates that
// cost from the conversion's own.

#include <benchmark/benchmark.h>

#include <string_view>

#include "float_mode.h"
#include "parse_integer.h"
#include "parse_real.h"

namespace {

void Real(benchmark::State& state, std::string_view token, bool inexactPending) {
  InitFloatingPoint();
  if (inexactPending) {
    volatile Extended one = 1;
    volatile Extended three = 3;
    benchmark::DoNotOptimize(one / three);
  }
  for (auto _ : state) {
    std::string_view text = token;
    benchmark::DoNotOptimize(text);
    const RealParse parsed = ParseReal(text);
    if (!parsed.valid) {
      state.SkipWithError("token refused");
      break;
    }
    benchmark::DoNotOptimize(parsed.value);
  }
  InitFloatingPoint();
}

void Integer(benchmark::State& state, std::string_view token) {
  for (auto _ : state) {
    std::string_view text = token;
    benchmark::DoNotOptimize(text);
    const IntegerParse parsed = ParseInteger(text);
    if (!parsed.valid) {
      state.SkipWithError("token refused");
      break;
    }
    benchmark::DoNotOptimize(parsed.value);
  }
}

// A typical load, an hour number, a longer load, and a text that needs the
// power table.
BENCHMARK_CAPTURE(Real, load, std::string_view("0.912345"), false);
BENCHMARK_CAPTURE(Real, hour, std::string_view("1"), false);
BENCHMARK_CAPTURE(Real, long_load, std::string_view("123.456789"), false);
BENCHMARK_CAPTURE(Real, scaled, std::string_view("1e-30"), false);
BENCHMARK_CAPTURE(Real, load_inexact_pending, std::string_view("0.912345"), true);
BENCHMARK_CAPTURE(Real, scaled_inexact_pending, std::string_view("1e-30"), true);
BENCHMARK_CAPTURE(Integer, hour_count, std::string_view("999"));
BENCHMARK_CAPTURE(Integer, largest, std::string_view("2147483647"));
BENCHMARK_CAPTURE(Integer, hexadecimal, std::string_view("$7FFFFFFF"));

}  // namespace
