#pragma once
// The judgement of one contestant's output for one test. The output must
// hold, for each hour 1 to N (N the third integer of the input file), the
// hour's number and a load within LoadTolerance of the jury's, with nothing
// else on its line, and nothing but blanks after the last hour's line.
//
// Run reads the three files and returns the outcome; it never ends the
// process. The files are opened and closed in one fixed order: the input
// file is opened, read and closed first; then the answer and the output are
// opened and read in step, the answer's line first in every hour, so that the
// same files give the same first fault. After an acceptance both are closed
// before Run returns; after a rejection or a failure whatever is still open
// stays open until the judgement ends, so that a caller that reports the
// outcome meanwhile does so with exactly those files open.

#include <cstdint>
#include <optional>
#include <string_view>

#include "outcome.h"
#include "statement_end.h"
#include "text_reader.h"

// Whether a rejection at Check::LineEnds or Check::OutputEnds reads on to
// keep the text that stands there: a message that names it needs it, and the
// legacy checker never made that read.
enum class ExtraText : std::uint8_t { Unread, Kept };

class Judgement {
 public:
  // Binds the three files; touches none of them. The empty name stands for
  // standard input.
  Judgement(std::string_view inputName, std::string_view answerName, std::string_view outputName,
            LineEndRule rule, ExtraText extraText = ExtraText::Unread);
  // Closes whatever is still open; the pending error code is as it found it.
  ~Judgement();
  Judgement(const Judgement&) = delete;
  Judgement& operator=(const Judgement&) = delete;

  // Judges once.
  Outcome Run();

 private:
  // Sets hourCount_; a failure is the outcome.
  std::optional<Failure> ReadHourCount();
  Outcome CheckHours();
  // With ExtraText::Kept, the token that stands where the output should end
  // a line or itself (at most 64 bytes; empty when it cannot be read).
  TokenBytes ExtraTextOfOutput();

  TextReader input_;
  TextReader answer_;
  TextReader output_;
  ExtraText extraText_;
  std::int32_t hourCount_ = 0;
};
