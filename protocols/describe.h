#pragma once
// The message of an outcome for the test systems that show one: a single
// line of English that says what is wrong, where, and by how much. It is
// UTF-8: a file name or a text of the files shows as its reader wrote it,
// a Windows path with its backslashes, a Cyrillic name in its letters:
// every character that shown_characters.h shows, a combining mark behind the
// character it is drawn on. Everything else, which a reader could not see or
// could misread, is shown as \xHH, byte by byte: control and format
// characters, every space but the blank, the characters a display ignores,
// private use, unassigned code points and noncharacters, a lone combining
// mark, bytes that are not UTF-8, and the backtick that quotes the text.
// Whatever the bytes, the message is valid UTF-8 and a single line.

#include <cstddef>
#include <string>

#include "extended.h"
#include "outcome.h"
#include "span.h"
#include "text_view.h"

namespace kit {
namespace protocols {

// The name a message gives standard input where it is read in place of a
// file.
constexpr TextView StandardInputName = "standard input";

// The three files as a message names them.
struct FileNames {
  TextView input;
  TextView answer;
  TextView output;
};

// A message in its parts: where in the output it happened (the hour and
// the line), empty where no place of the output is meant, and what
// happened. Each channel joins them as it delivers the message: the
// protocol's verdict word, the place and PlaceEnd when there is a place,
// the text, and its own line end.
struct Message {
  std::string place;
  std::string text;
};

// What follows the place before the text: ": ", or nothing where the
// message has no place.
inline TextView PlaceEnd(const Message& message) { return message.place.empty() ? "" : ": "; }

// The judge's message: the place (the hour and the line), then the
// contestant's text and the jury's, and the difference against the
// tolerance, or the file of the jury's that fails and its line.
Message DescribeForJudge(const kit::judgement::Outcome& outcome, const FileNames& names);

// The judge's message, and the team's, as the judge's: what is wrong and
// where, with the contestant's own text, and nothing of the jury's files
// (no load, no hour count, no file name).
struct Messages {
  Message judge;
  Message team;
};
Messages DescribeForJudgeAndTeam(const kit::judgement::Outcome& outcome, const FileNames& names);

// The line that tells the judge that the words given, among them the flags of
// the system's default checker, are ignored, since the task has its own
// rule; no line end.
std::string IgnoredFlagsNote(Span<const TextView> words);

// `bytes` between backticks, each character that shows as it is written as
// it is, and each byte of any other character, of no UTF-8 character, and of
// the backtick itself, as \xHH.
std::string Quoted(TextView bytes);
// The same appended to `text`, which grows once, to its final size.
void AppendQuoted(std::string& text, TextView bytes);
// The size of Quoted(bytes).
std::size_t QuotedLength(TextView bytes);
// `value` appended to `text` as the messages show a byte that cannot be
// seen: \xHH, with capital hex digits.
void AppendByteInHex(std::string& text, unsigned char value);

}  // namespace protocols
}  // namespace kit
