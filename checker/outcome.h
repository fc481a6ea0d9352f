#pragma once
// What one judgement comes to, as a value: a verdict, or a failure that kept
// it from reaching one. Each program turns it into its own protocol; nothing
// here ends the process or knows how a verdict is reported.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "error_place.h"
#include "extended.h"

// The four ways an output is rejected, in the order an hour is tested.
enum class Rejection : std::uint8_t {
  ExtraDataOnLine,         // something other than blanks follows the two values of a line
  WrongHourNumber,         // a line's first value is not its hour
  WrongLoad,               // the load is farther from the jury's than LoadTolerance
  ExtraDataAfterLastHour,  // something other than blanks follows the last hour's line
};

// The bytes of one token as a reader collected them, in a fixed store: a
// token never has more than 64.
class TokenText {
 public:
  static constexpr std::size_t Capacity = 64;

  TokenText() = default;
  explicit TokenText(std::string_view bytes) : length_(bytes.size() < Capacity ? bytes.size() : Capacity) {
    for (std::size_t i = 0; i < length_; ++i) bytes_[i] = bytes[i];
  }
  std::string_view View() const { return {bytes_, length_}; }
  bool Empty() const { return length_ == 0; }

 private:
  char bytes_[Capacity] = {};
  std::size_t length_ = 0;
};

struct Verdict {
  bool accepted = false;
  // The rest describes a rejection: where it happened and by how much.
  Rejection rejection = Rejection::ExtraDataOnLine;
  std::int32_t hour = 0;       // the hour being judged; after the last hour, that hour (0 for none)
  std::int32_t hourCount = 0;  // the third integer of the input file
  std::int64_t outputLine = 0;  // the output's line where the judged values ended
  // The texts of the values as read; a value read at the end of its file is
  // empty and reads as 0.
  TokenText contestantHour;
  TokenText contestantLoad;
  TokenText juryLoad;
  // With WrongLoad: the two loads and |jury's load - contestant's load|.
  Extended contestantLoadValue{};
  Extended juryLoadValue{};
  Extended difference{};
};

// The file a failure came from; the result file only ever in the programs
// that write one.
enum class FailedFile : std::uint8_t { Input, Answer, Output, Result };

struct Failure {
  std::uint16_t code = 0;  // the run-time error code: 2, 106, 205 and the like
  ErrorPlace place = {};   // the statement that failed
  FailedFile file = FailedFile::Input;
  std::int64_t line = 0;  // the line of that file where it failed; 0 for opening, closing and writing
  TokenText token;        // with code 106: the token that is no number
};

// Either a verdict or a failure; made implicitly from each, so that a step of
// the judgement simply returns the one it reached.
class Outcome {
 public:
  Outcome(const Verdict& verdict) : value_(verdict) {}
  Outcome(const Failure& failure) : value_(failure) {}

  bool IsVerdict() const { return std::holds_alternative<Verdict>(value_); }
  const Verdict& GetVerdict() const { return std::get<Verdict>(value_); }
  const Failure& GetFailure() const { return std::get<Failure>(value_); }

 private:
  std::variant<Verdict, Failure> value_;
};
