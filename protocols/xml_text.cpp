#include "xml_text.h"

#include <cstddef>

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

void AppendHexByte(std::string& report, unsigned char value) {
  constexpr char Digits[] = "0123456789ABCDEF";
  report += "\\x";
  report += Digits[value >> 4];
  report += Digits[value & 0xF];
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
    if (character.length == 0 || !XmlAllows(character.code)) {
      for (std::size_t i = 0; i < (character.length == 0 ? 1 : character.length); ++i) {
        AppendHexByte(report, static_cast<unsigned char>(text[i]));
      }
      text.remove_prefix(character.length == 0 ? 1 : character.length);
      continue;
    }
    if (character.code >= 0x80) {
      AppendCharacterReference(report, character.code);
    } else if (!XmlEscape(text[0]).empty()) {
      Append(report, XmlEscape(text[0]));
    } else {
      report += text[0];
    }
    text.remove_prefix(character.length);
  }
}

}  // namespace protocols
}  // namespace kit
