#pragma once
// Text from files, shown safely: control characters and bytes that are not valid UTF-8 become
// "\xNN", so a message never moves the cursor, rings the bell or garbles a terminal.
#include <string>
#include <string_view>

namespace Velmora {

// The text with every control character (C0, DEL, C1) and every byte of an invalid UTF-8 sequence
// written as "\xNN"; a backslash stays a backslash. Valid printable text comes back unchanged.
std::string PrintableText(std::string_view text);
// True when the text is valid UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
bool IsValidUtf8(std::string_view text);

}  // namespace Velmora
