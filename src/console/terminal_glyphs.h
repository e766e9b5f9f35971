// How a terminal's character set spells the screen's code-page glyphs, read
// at every cell. The UTF-8 table is the code page's own and is made by the
// compiler; a table for another set is made once, when a terminal needs it.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "console/cp437.h"

namespace rr {

class TerminalGlyphs {
 public:
  // A glyph's spelling in another character set, from its UTF-8 one; empty
  // when the set lacks it.
  using Converter = std::function<std::string(std::string_view utf8)>;

  // UTF-8: every glyph as the code page 437 table has it.
  static const TerminalGlyphs& utf8();
  // ASCII alone: every glyph beyond it is a "?".
  static const TerminalGlyphs& ascii();
  // Any other set: printable ASCII as it is, every other glyph as
  // `convert` spells it when that is one byte from 160 to 255, else "?":
  // a spelling of several bytes (which may take two cells) and the bytes
  // 128 to 159 (the C1 controls of an 8-bit terminal) are never risked.
  explicit TerminalGlyphs(const Converter& convert);

  // The most bytes that a glyph's spelling takes, in any set.
  static constexpr std::size_t kLongestGlyph = 3;

  std::string_view glyph(std::uint8_t byte) const {
    const Spelling& spelling = spellings_[byte];
    return {spelling.bytes.data(), spelling.size};
  }
  // Writes the glyph's spelling at `out`, which has room for kLongestGlyph
  // bytes, and returns its end; the bytes after it in that room may change.
  char* spell(std::uint8_t byte, char* out) const {
    const Spelling& spelling = spellings_[byte];
    std::memcpy(out, spelling.bytes.data(), spelling.bytes.size());
    return out + spelling.size;
  }
  // The byte that stands for all that look like `byte` (" " for every
  // blank): two that look alike never need to be sent again.
  std::uint8_t alike(std::uint8_t byte) const { return alike_[byte]; }
  bool isUtf8() const { return utf8_; }

 private:
  constexpr TerminalGlyphs();

  struct Spelling {
    std::array<char, kLongestGlyph> bytes{};
    std::uint8_t size = 0;
  };

  std::array<Spelling, 256> spellings_{};  // outside UTF-8 every spelling is one byte
  std::array<std::uint8_t, 256> alike_{};
  bool utf8_ = false;
};

}  // namespace rr
