/*
 * Walks text one UTF-8 sequence at a time. Both public functions advance by the same decoder,
 * whose length of 0 means an invalid sequence: one function escapes the byte there, the other
 * returns false.
 */
#include "velmora/host/format/printable_text.h"

#include <cstdint>
#include <cstdio>

namespace Velmora {
namespace {

// The length of the valid UTF-8 sequence at `at` (1 to 4), or 0 when the bytes there are not one.
size_t SequenceLength(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(at);
  if (lead < 0x80) return 1;
  size_t length;
  uint32_t code;
  // Leads 0xc0 and 0xc1 could only begin overlong two-byte forms. Excluding them here is why the
  // later overlong test covers just lengths 3 and 4.
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
    code = lead & 0x1f;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    code = lead & 0x0f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xc0) != 0x80) return 0;
    code = (code << 6) | (byte(at + i) & 0x3f);
  }
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  if (overlong || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff) return 0;
  return length;
}

void AppendEscaped(std::string& out, uint8_t byte) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "\\x%02x", byte);
  out += hex;
}

}  // namespace

std::string PrintableText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const size_t length = SequenceLength(text, at);
    const auto lead = static_cast<uint8_t>(text[at]);
    // The C1 controls U+0080 to U+009F are encoded as c2 80 to c2 9f, so the second byte decides.
    const bool control = (length == 1 && (lead < 0x20 || lead == 0x7f)) ||
                         (length == 2 && lead == 0xc2 && static_cast<uint8_t>(text[at + 1]) < 0xa0);
    if (length == 0 || control) {
      for (size_t i = 0; i < (length == 0 ? 1 : length); ++i) {
        AppendEscaped(out, static_cast<uint8_t>(text[at + i]));
      }
      // An invalid sequence costs a single byte and decoding resumes at the next: c3 41 gives
      // "\xc3" followed by "A".
      at += length == 0 ? 1 : length;
      continue;
    }
    out.append(text.substr(at, length));
    at += length;
  }
  return out;
}

bool IsValidUtf8(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const size_t length = SequenceLength(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

}  // namespace Velmora
