#include "console/terminal_glyphs.h"

#include "console/cp437.h"
#include "console/printable_text.h"
#include "console/text_characters.h"

namespace rr {
namespace {

constexpr std::uint8_t kBlank = ' ';

// One cell of an 8-bit set beyond ASCII, and no C1 control.
bool isSafeEightBit(const std::string& spelling) {
  return spelling.size() == 1 && static_cast<std::uint8_t>(spelling[0]) >= 0xA0;
}

}  // namespace

// Each glyph passes the rule that outside text passes on its way to a
// terminal: a glyph is never a control, a format control or a separator.
TerminalGlyphs::TerminalGlyphs() : utf8_(true) {
  for (int byte = 0; byte < 256; ++byte) {
    spellings_[static_cast<std::size_t>(byte)] = printableText(cp437Glyph(static_cast<std::uint8_t>(byte)));
  }
  findAlike();
}

TerminalGlyphs::TerminalGlyphs(const Converter& convert) {
  for (int byte = 0; byte < 256; ++byte) {
    const std::string_view glyph = utf8().glyph(static_cast<std::uint8_t>(byte));
    std::string& spelling = spellings_[static_cast<std::size_t>(byte)];
    if (glyph.size() == 1 && isPrintableAscii(static_cast<std::uint8_t>(glyph[0]))) {
      spelling = glyph;
      continue;
    }
    spelling = convert(glyph);
    if (!isSafeEightBit(spelling)) spelling = "?";
  }
  findAlike();
}

const TerminalGlyphs& TerminalGlyphs::utf8() {
  static const TerminalGlyphs glyphs;
  return glyphs;
}

const TerminalGlyphs& TerminalGlyphs::ascii() {
  static const TerminalGlyphs glyphs([](std::string_view) { return std::string(); });
  return glyphs;
}

// The first byte of each spelling stands for all that share it; the blank
// for every blank glyph. Done once, 256 by 256 at most.
void TerminalGlyphs::findAlike() {
  for (std::size_t byte = 0; byte < spellings_.size(); ++byte) {
    if (spellings_[byte] == " ") {
      alike_[byte] = kBlank;
      continue;
    }
    std::size_t first = 0;
    while (spellings_[first] != spellings_[byte]) ++first;
    alike_[byte] = static_cast<std::uint8_t>(first);
  }
}

}  // namespace rr
