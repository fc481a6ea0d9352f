#include "xml_text.h"

#include <cstddef>

#include "describe.h"
#include "integer_text.h"
#include "utf8_character.h"

namespace kit {
namespace protocols {

namespace {

// testlib's own escapes; the apostrophe stays as it is, since the report
// holds no attribute in apostrophes and a plain reader shows &apos; as it
// stands.
TextView XmlEscape(char c) {
  switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    default: return {};
  }
}

// XML 1.0's Char, without TAB, LF and CR, which a message of one line holds
// nowhere: what a document may hold, as itself or as a reference.
bool XmlAllows(char32_t code) {
  return (code >= 0x20 && code <= 0xD7FF) || (code >= 0xE000 && code <= 0xFFFD) ||
         (code >= 0x10000 && code <= 0x10FFFF);
}

void AppendCharacterReference(std::string& report, char32_t code) {
  char digits[8];
  char* const end = WriteUnsignedText(digits, code, 16);
  report += "&#x";
  report.append(digits, end);
  report += ';';
}

}  // namespace

void AppendXmlText(std::string& report, TextView text) {
  while (!text.empty()) {
    const Utf8Character character = FirstCharacter(text);
    // A byte that starts no UTF-8 character goes alone.
    const std::size_t length = character.length == 0 ? 1 : character.length;
    const TextView escape = XmlEscape(text[0]);
    if (character.length == 0 || !XmlAllows(character.code)) {
      for (std::size_t i = 0; i < length; ++i) AppendByteInHex(report, static_cast<unsigned char>(text[i]));
    } else if (character.code >= 0x80) {
      AppendCharacterReference(report, character.code);
    } else if (!escape.empty()) {
      Append(report, escape);
    } else {
      report += text[0];
    }
    text.remove_prefix(length);
  }
}

}  // namespace protocols
}  // namespace kit
