#pragma once
// Which characters a message shows as they are written, by one table made
// from Unicode's own character data (shown_characters_table.h, made by
// scripts/shown-characters): a graphic character that occupies a place of
// its own on screen is a base, and shows; a combining mark shows only behind
// a base, on which it is drawn; everything else (control and format
// characters, every space but the blank, the characters that a display
// ignores, private use, unassigned code points, noncharacters) a message
// shows as its bytes in hex, as it shows bytes that are not UTF-8.

#include "text_view.h"

namespace kit {
namespace protocols {

// The code points from `first` to `last`, both included.
struct CodeRange {
  char32_t first;
  char32_t last;
};

enum class ShownAs { Hex, Base, Mark };

// How a message shows the character `code`, a Unicode scalar value.
ShownAs ShownAsOf(char32_t code);

// The Unicode version of the table's data.
TextView ShownCharactersVersion();

}  // namespace protocols
}  // namespace kit
