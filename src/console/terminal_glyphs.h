// How a terminal's character set spells the screen's code-page glyphs. The
// table of the 256 spellings is made once at the start, from the character
// set that the system found for the terminal, and read at every cell.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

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

  std::string_view glyph(std::uint8_t byte) const { return spellings_[byte]; }
  // The byte that stands for all that look like `byte` (" " for every
  // blank): two that look alike never need to be sent again.
  std::uint8_t alike(std::uint8_t byte) const { return alike_[byte]; }
  bool isUtf8() const { return utf8_; }

 private:
  TerminalGlyphs();
  void findAlike();

  std::array<std::string, 256> spellings_;
  std::array<std::uint8_t, 256> alike_{};
  bool utf8_ = false;
};

}  // namespace rr
