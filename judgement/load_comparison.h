#pragma once
// The test of one hour's load: the jury's and the contestant's 80-bit values
// subtracted, the difference made absolute and compared with LoadTolerance.

#include <cstdint>
#include <iterator>

#include "deferred_real.h"
#include "extended.h"
#include "powers_of_ten.h"
#include "short_decimal.h"

namespace kit {
namespace judgement {

// The nearest 80-bit value to 0.00100001 (not 0.001): the widest difference
// between the jury's and the contestant's load that is still accepted.
extern const extended::Extended LoadTolerance;

struct LoadComparison {
  // The subtraction's fault (ArithmeticFault), 0 for none; with one, the
  // test has no outcome, and withinTolerance is false.
  std::uint16_t fault = 0;
  bool withinTolerance = false;
  // |jury - contestant|, where the values were compared: always where the
  // test fails.
  extended::Extended difference{};
};

// The test made on the two values.
LoadComparison CompareLoadValues(extended::Extended jury, extended::Extended contestant);

namespace load_comparison_detail {

// Every integer of a short decimal's digits lies below 2^27 (> 10^8): the
// bound below holds for all of them, and the tests take one instruction.
constexpr unsigned DigitsBits = 27;
static_assert(text::ShortDigitsLimit <= std::uint64_t{1} << DigitsBits, "a short decimal's digits fit DigitsBits");
static_assert(sizeof text::SmallPowersOfTen / sizeof text::SmallPowersOfTen[0] == text::MostShortFractionDigits + 1,
              "a power of ten for every count of places");

// 0.001 in units of the last of F places, rounded down: 0 below three,
// where two loads are that close only when they are equal.
constexpr std::uint64_t ThousandthInUnitsOfPlace[text::MostShortFractionDigits + 1] = {0, 0, 0, 1, 10, 100, 1000, 10000};

constexpr std::uint64_t Apart(std::uint64_t a, std::uint64_t b) { return a > b ? a - b : b - a; }
inline bool WithinAThousandth(std::uint64_t distance, std::uint32_t fractionDigits) {
  return distance <= ThousandthInUnitsOfPlace[fractionDigits];
}

}  // namespace load_comparison_detail

// True only where the test on the two short decimals' values surely passes,
// decided from their digits alone; false where the digits do not settle it.
//
// It passes wherever the exact decimals lie at most 0.001 apart. Below 2^27,
// converting a decimal rounds it once to 64 significant bits, by less than
// 2^27 * 2^-64 < 7.3e-12, so the two values lie less than 0.001 + 1.5e-11
// apart: less than LoadTolerance, which is 1e-8 above 0.001. The rounded
// subtraction cannot pass a value of the format on its way, LoadTolerance
// included, so the difference it gives is at most LoadTolerance, and it can
// neither overflow nor be invalid.
inline bool DigitsSurelyWithinTolerance(const text::DecimalDigits& jury, const text::DecimalDigits& contestant) {
  constexpr std::uint32_t Places = text::MostShortFractionDigits;
  if (((jury.integer | contestant.integer) >> load_comparison_detail::DigitsBits) != 0 ||
      (jury.fractionDigits | contestant.fractionDigits) > Places) {
    return false;
  }
  // Most loads of a line have as many places as each other: their digits
  // then compare as they stand.
  if (jury.fractionDigits == contestant.fractionDigits) {
    const std::uint64_t distance = load_comparison_detail::Apart(jury.integer, contestant.integer);
    return load_comparison_detail::WithinAThousandth(distance, jury.fractionDigits);
  }
  // Both in units of the last of seven places, exactly: below 2^27 * 10^7.
  const std::uint64_t juryUnits = jury.integer * text::SmallPowersOfTen[Places - jury.fractionDigits];
  const std::uint64_t contestantUnits = contestant.integer * text::SmallPowersOfTen[Places - contestant.fractionDigits];
  const std::uint64_t distance = load_comparison_detail::Apart(juryUnits, contestantUnits);
  return load_comparison_detail::WithinAThousandth(distance, Places);
}

// DigitsSurelyWithinTolerance on the digits as they were read, before they
// are valued. For as many places on both sides, the difference of the
// integers is valued at once: every lane of the jury's plus ten less the
// contestant's lies from 1 to 19, so no lane borrows, and the valuing of
// eight lanes stays exact and within its lanes up to 19 a lane, which
// leaves the difference plus the value of eight tens.
inline bool LanesSurelyWithinTolerance(text::DecimalLanes jury, text::DecimalLanes contestant) {
  if (jury.fractionDigits == contestant.fractionDigits) {
    constexpr std::uint64_t Tens = text::EveryByte * 10;
    constexpr std::uint64_t TensValue = text::EightDigitsValue(Tens);
    const std::uint64_t shiftedDifference = text::EightDigitsValue(jury.lanes + Tens - contestant.lanes);
    const std::uint64_t distance = load_comparison_detail::Apart(shiftedDifference, TensValue);
    return load_comparison_detail::WithinAThousandth(distance, jury.fractionDigits);
  }
  return DigitsSurelyWithinTolerance(text::DigitsOfLanes(jury), text::DigitsOfLanes(contestant));
}

// The test on the two loads as they were read: the same outcome as
// CompareLoadValues on their values in every case, without converting
// either where their digits settle it.
inline LoadComparison CompareLoads(const text::DeferredReal& jury, const text::DeferredReal& contestant) {
  const text::DecimalDigits* juryDigits = jury.ShortDigits();
  const text::DecimalDigits* contestantDigits = contestant.ShortDigits();
  if (juryDigits != nullptr && contestantDigits != nullptr &&
      DigitsSurelyWithinTolerance(*juryDigits, *contestantDigits)) {
    return {0, true, {}};
  }
  return CompareLoadValues(jury.Value(), contestant.Value());
}

}  // namespace judgement
}  // namespace kit
