/*
 * Goes through the text one UTF-8 character at a time and copies it or puts a "?" in its place.
 * decode() marks malformed bytes with length 0, and decoding then starts again at the very next
 * byte, so good text after a bad byte is kept.
 */
#include "console/printable_text.h"

#include <cstdint>

#include "console/text_characters.h"

namespace rr {
namespace {

struct Character {
  std::uint32_t code = 0;
  std::size_t length = 0;  // 0 when the bytes are no well-formed character
};

bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The UTF-8 character at the start of `text`, refusing overlong forms,
// surrogates and codes beyond U+10FFFF.
Character decode(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  std::uint32_t code = 0;
  std::uint32_t smallest = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1FU, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0FU, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07U, smallest = 0x10000;
  } else {
    return {};
  }
  if (text.size() < length) return {};
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (!continuation(byte)) return {};
    // Each continuation byte adds six bits: C3 BC starts as 3 and becomes 0xFC, "ü".
    code = (code << 6) | (byte & 0x3FU);
  }
  // The smallest code for the length catches overlong forms: C0 AF decodes to 0x2F, below 0x80.
  if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
  return {code, length};
}

bool printable(std::uint32_t code, TextCharset charset) {
  return charset == TextCharset::Utf8 ? showsAsText(code) : isPrintableAscii(code);
}

}  // namespace

std::string printableText(std::string_view text, TextCharset charset) {
  std::string shown;
  shown.reserve(text.size());
  while (!text.empty()) {
    const Character character = decode(text);
    if (character.length == 0 || !printable(character.code, charset)) {
      shown += '?';
      text.remove_prefix(character.length == 0 ? 1 : character.length);
      continue;
    }
    shown += text.substr(0, character.length);
    text.remove_prefix(character.length);
  }
  return shown;
}

}  // namespace rr
