#pragma once
// The judgement as the protocol programs run it: under the rule that an LF
// alone also ends a line, with the jury's files checked, with its ruling and
// message, and with every file it opened closed again before it returns.

#include <cstddef>
#include <cstdint>
#include <string>

#include "describe.h"
#include "judgement.h"
#include "reader_options.h"
#include "ruling.h"
#include "text_view.h"
#include "variant.h"

namespace kit {
namespace protocols {

// How the protocol programs read their three files: an LF alone ends a line
// too, as on systems whose lines end in LF; blocks of 64 KiB, since no old
// rule holds them to 128 bytes; and one byte-order mark at the start of a
// file is skipped, as the test systems' own checker libraries skip it.
// In the fields' order: the line ends, the block size, the mark.
constexpr kit::text::ReaderOptions ProtocolReading = {kit::text::LineEndRule::CarriageReturnOrLineFeed, 64 * 1024,
                                                      kit::text::ByteOrderMark::SkippedAtStart};

// A judgement's ruling and its messages, each part on its own: every
// channel joins those it delivers as it writes them.
struct JudgedFiles {
  Ruling ruling;
  TextView word;  // the protocol's word for the ruling, which starts each message it writes
  Message judgeMessage;   // without the word or a line end
  Message teamMessage;    // likewise
};

// Opens `files` (an empty output name reads standard input) and names them
// in the judge's message as `shown`.
JudgedFiles JudgeFiles(const FileNames& files, const FileNames& shown, const VerdictWords& words);

// The input file alone, read as JudgeFiles reads it before it opens the
// other two (an empty name reads standard input): its hour count, or the
// failure or fault that would end the judgement there. The file is closed
// again before it returns.
kit::judgement::HourCountResult ReadInputFile(TextView name);

}  // namespace protocols
}  // namespace kit
