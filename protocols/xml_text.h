#pragma once
// A message as the character data of testlib's XML report, which a parser
// must accept whatever the message holds.

#include <string>

#include "text_view.h"

namespace kit {
namespace protocols {

// Appends `text`, UTF-8, to `report` as XML 1.0 character data: `& < > "`
// as testlib escapes them, every character beyond ASCII as a character
// reference (`&#x432;`), which means that character whatever encoding the
// declaration names, and the rest of ASCII as it is. A character that XML
// 1.0 does not allow in a document even as a reference (a control
// character, U+FFFE, U+FFFF), and a byte that starts no UTF-8 character,
// goes in as its bytes in hex (`\xEF\xBF\xBE`), as the message shows them
// elsewhere. A message shows no such character itself; this keeps the
// report readable whatever a message comes to hold.
void AppendXmlText(std::string& report, TextView text);

}  // namespace protocols
}  // namespace kit
