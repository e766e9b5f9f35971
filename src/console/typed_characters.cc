#include "console/typed_characters.h"

#include <array>

#include "console/cp437.h"

namespace rr {
namespace {

constexpr int kFirstTyped = 128;

// The code point of a glyph's UTF-8 spelling (every glyph is valid UTF-8).
constexpr char32_t codePointOf(std::string_view utf8) {
  const auto lead = static_cast<unsigned char>(utf8[0]);
  if (lead < 0x80) return lead;
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  char32_t code = lead & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3Fu);
  return code;
}

// The code points of the glyphs of bytes 128 to 254, made by the compiler.
// Byte 255 shows as a plain blank, which is typed as ASCII.
constexpr std::array<char32_t, 255 - kFirstTyped> kTypedGlyphs = [] {
  std::array<char32_t, 255 - kFirstTyped> codes{};
  for (std::size_t i = 0; i < codes.size(); ++i) codes[i] = codePointOf(kCp437Glyphs[kFirstTyped + i]);
  return codes;
}();

}  // namespace

std::optional<std::uint8_t> codePageByteOf(char32_t character) {
  if (character < 0x80) return std::nullopt;
  for (std::size_t i = 0; i < kTypedGlyphs.size(); ++i) {
    if (kTypedGlyphs[i] == character) return static_cast<std::uint8_t>(kFirstTyped + i);
  }
  return std::nullopt;
}

std::string utf8OfCodePageText(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (const char byte : bytes) {
    const auto code = static_cast<std::uint8_t>(byte);
    if (code < kFirstTyped) {
      text += byte;
    } else {
      text += code == 255 ? std::string_view("\xC2\xA0") : cp437Glyph(code);
    }
  }
  return text;
}

}  // namespace rr
