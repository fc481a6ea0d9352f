#pragma once
// What one judgement comes to, as a value: the output is accepted, or
// rejected at one of the checks of an hour, or a failure kept the judgement
// from reaching either. Each program turns it into its own protocol; nothing
// here ends the process or knows how an outcome is reported.
//
// An outcome is complete in itself: describing it reads no file and asks no
// reader, since a rejection carries the texts of its values as they were read.

#include <cstdint>

#include "extended.h"
#include "statement_end.h"
#include "token_bytes.h"
#include "variant.h"

namespace kit {
namespace judgement {

struct Accepted {
  std::int32_t hourCount = 0;  // the third integer of the input file
};

// The checks an output can fail, in the order an hour is tested.
enum class Check : std::uint8_t {
  LineEnds,         // nothing but blanks follows the two values of a line
  OutputEndsEarly,  // the output holds a line for every hour: its values are read at the end of the file
  HourNumber,       // a line's first value is its hour
  Load,             // the load lies within LoadTolerance of the jury's
  OutputEnds,       // nothing but blanks follows the last hour's line
};

struct Rejected {
  Check check = Check::LineEnds;
  std::int32_t hour = 0;        // the hour being judged; after the last hour, that hour (0 for none)
  std::int32_t hourCount = 0;   // the third integer of the input file
  // The output's line of the contestant's token at fault: the hour's with
  // Check::HourNumber and where the output ends before the load, the
  // load's at the other checks of an hour, where the output should end at
  // Check::OutputEnds.
  std::int64_t outputLine = 0;
  // The texts of the hour's values as read, at every check but OutputEnds; a
  // value read at the end of its file is empty and reads as 0 (with
  // Check::OutputEndsEarly, the contestant's two always are).
  text::TokenBytes contestantHour;
  text::TokenBytes contestantLoad;
  text::TokenBytes juryLoad;
  // With Check::Load: the two loads and |jury's load - contestant's load|.
  extended::Extended contestantLoadValue{};
  extended::Extended juryLoadValue{};
  extended::Extended difference{};
  // With Check::LineEnds and Check::OutputEnds, where the judgement was asked
  // to keep it: the token that stands where the line or the output should
  // end (empty when it could not be read).
  text::TokenBytes extraText;
  // With Check::LineEnds, where the extra text was kept: the load's text ran
  // on past the 64 bytes that the reader takes of a number, and the extra
  // text is its rest.
  bool loadTooLong = false;
  // With loadTooLong: the most bytes that the reader takes of a load.
  std::uint16_t tokenLimit = 0;
};

// The file a failure came from.
enum class FailedFile : std::uint8_t { Input, Answer, Output };

// What the jury's files can hold that no judgement can be made on, where a
// judgement is asked to look for it (the legacy checker never is: it reads
// a value at the end of a file as 0 and never compares the jury's hour).
enum class JuryFault : std::uint8_t {
  InputEnds,          // the input file ends before its third number, the hour count
  NegativeHourCount,  // the hour count is below 0
  AnswerEnds,         // the answer file ends before the hour being judged has both its values
  AnswerHourNumber,   // the answer line's first value is not the hour being judged
  // A number of the input longer than the 32 bytes that the reader takes of
  // an integer, or of the answer longer than the 64 it takes of a real: the
  // reader would take its first bytes for the number and its rest for the
  // next.
  NumberTooLong,
};

// Where a judgement stood when it ended without a verdict.
struct JudgedHours {
  // The hour being judged: 0 before the first (the input file, the opening
  // of the other two); after the last hour, that hour.
  std::int32_t hour = 0;
  std::int32_t hourCount = 0;  // the third integer of the input file; 0 until it is read
};

// A statement's failure (its code and place) in the file it read or wrote:
// a run-time error, which no file's contents decide alone.
struct Failure : runtime::StatementFailure, JudgedHours {
  FailedFile file = FailedFile::Input;
  std::int64_t line = 0;  // the line of that file where it failed; 0 for opening and closing
  // With code 106: the token that is no number.
  text::TokenBytes token;
};

// A fault of the jury's files: no statement failed, so it has no code, and
// it is the jury's to mend whatever the contestant wrote.
struct JuryFileFault : JudgedHours {
  JuryFault fault = JuryFault::InputEnds;
  FailedFile file = FailedFile::Input;  // the input or the answer
  // With NumberTooLong: the most bytes that the reader takes of such a
  // number.
  std::uint16_t tokenLimit = 0;
  std::int64_t line = 0;                // the line of that file where the values at fault were read
  // With NegativeHourCount and AnswerHourNumber: the token of the value at
  // fault. With NumberTooLong: the bytes of it that the reader took.
  text::TokenBytes token;
  // With NumberTooLong: the whole number's length in bytes.
  std::int64_t numberLength = 0;
};

using Outcome = Variant<Accepted, Rejected, Failure, JuryFileFault>;

}  // namespace judgement
}  // namespace kit
