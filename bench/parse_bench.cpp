// The number conversions on the tokens the checker meets: hour numbers and
// loads of the task's answer files, and an integer header. One iteration is
// one token; a failed conversion stops the run, so that a fast wrong result
// cannot pass for a measurement.

#include <benchmark/benchmark.h>

#include <string_view>

#include "parse_integer.h"
#include "parse_real.h"

namespace {

using namespace kit::text;

void Real(benchmark::State& state, std::string_view token) {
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
BENCHMARK_CAPTURE(Real, load, std::string_view("0.912345"));
BENCHMARK_CAPTURE(Real, hour, std::string_view("1"));
BENCHMARK_CAPTURE(Real, long_load, std::string_view("123.456789"));
BENCHMARK_CAPTURE(Real, scaled, std::string_view("1e-30"));
BENCHMARK_CAPTURE(Real, digits_beyond_the_significand, std::string_view("0.12345678901234567890123456789"));
BENCHMARK_CAPTURE(Integer, hour_count, std::string_view("999"));
BENCHMARK_CAPTURE(Integer, largest, std::string_view("2147483647"));
BENCHMARK_CAPTURE(Integer, hexadecimal, std::string_view("$7FFFFFFF"));

}  // namespace
