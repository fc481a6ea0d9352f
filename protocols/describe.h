#pragma once
// The message of an outcome for the test systems that show one: a single
// line of English that says what is wrong, where, and by how much. It is
// plain printable ASCII, so it is the same text in UTF-8 and in any code page
// a system may declare: bytes of the files or names outside printable ASCII
// are shown as \xHH.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "extended.h"
#include "outcome.h"

// The three files as a message names them.
struct FileNames {
  std::string_view input;
  std::string_view answer;
  std::string_view output;
};

// No line end at the end, but room for one: a caller that adds it copies
// nothing, which matters where a long file name is in the message. For extra data the rejection names the text that
// stands there when the judgement kept it.
std::string Describe(const Outcome& outcome, const FileNames& names);

// The line that tells the judge that the words given, among them the flags of
// the system's default checker, are ignored, since the task has its own
// rule; no line end.
std::string IgnoredFlagsNote(std::span<const std::string_view> words);

// `bytes` between backticks, with every byte outside printable ASCII, and the
// backtick and backslash themselves, as \xHH.
std::string Quoted(std::string_view bytes);
// The same appended to `text`, which grows once, to its final size.
void AppendQuoted(std::string& text, std::string_view bytes);
// The size of Quoted(bytes).
std::size_t QuotedLength(std::string_view bytes);

// The shortest decimal text that reads back as the double nearest `value`.
std::string ShortestDecimal(Extended value);
