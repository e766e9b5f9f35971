#include "console/terminal_glyphs.h"

#include <algorithm>

#include "console/text_characters.h"

namespace rr {
namespace {

constexpr std::uint8_t kBlank = ' ';

// The first byte of each spelling stands for all that share it; the blank
// for every blank glyph. Made by the compiler: the search is 256 by 256.
constexpr std::array<std::uint8_t, 256> utf8Alike() {
  std::array<std::uint8_t, 256> alike{};
  for (std::size_t byte = 0; byte < alike.size(); ++byte) {
    const std::string_view spelling = kCp437Glyphs[byte];
    std::size_t first = 0;
    while (kCp437Glyphs[first] != spelling) ++first;
    alike[byte] = spelling == " " ? kBlank : static_cast<std::uint8_t>(first);
  }
  return alike;
}

static_assert(std::all_of(kCp437Glyphs.begin(), kCp437Glyphs.end(),
                          [](std::string_view glyph) {
                            return glyph.size() <= TerminalGlyphs::kLongestGlyph;
                          }),
              "a glyph's UTF-8 spelling is longer than kLongestGlyph");

// One cell of an 8-bit set beyond ASCII, and no C1 control.
bool isSafeEightBit(const std::string& spelling) {
  return spelling.size() == 1 && static_cast<std::uint8_t>(spelling[0]) >= 0xA0;
}

}  // namespace

// Every glyph of the code page shows as text (the tests hold it to the rule
// of outside text), so UTF-8 spells each one as the table has it.
constexpr TerminalGlyphs::TerminalGlyphs() : alike_(utf8Alike()), utf8_(true) {
  for (std::size_t byte = 0; byte < spellings_.size(); ++byte) {
    const std::string_view glyph = kCp437Glyphs[byte];
    std::copy(glyph.begin(), glyph.end(), spellings_[byte].bytes.begin());
    spellings_[byte].size = static_cast<std::uint8_t>(glyph.size());
  }
}

TerminalGlyphs::TerminalGlyphs(const Converter& convert) {
  std::array<char, 256> bytes{};
  for (std::size_t byte = 0; byte < bytes.size(); ++byte) {
    const std::string_view glyph = kCp437Glyphs[byte];
    if (glyph.size() == 1 && isPrintableAscii(static_cast<std::uint8_t>(glyph[0]))) {
      bytes[byte] = glyph[0];
      continue;
    }
    const std::string spelling = convert(glyph);
    bytes[byte] = isSafeEightBit(spelling) ? spelling[0] : '?';
  }
  // Each spelling is one byte, so the first byte that has it is found in
  // one pass.
  std::array<int, 256> firstWith;
  firstWith.fill(-1);
  for (std::size_t byte = 0; byte < bytes.size(); ++byte) {
    spellings_[byte] = {{bytes[byte]}, 1};
    const auto spelling = static_cast<std::uint8_t>(bytes[byte]);
    if (firstWith[spelling] < 0) firstWith[spelling] = static_cast<int>(byte);
    alike_[byte] = spelling == kBlank ? kBlank : static_cast<std::uint8_t>(firstWith[spelling]);
  }
}

const TerminalGlyphs& TerminalGlyphs::utf8() {
  static constexpr TerminalGlyphs glyphs;
  return glyphs;
}

const TerminalGlyphs& TerminalGlyphs::ascii() {
  static const TerminalGlyphs glyphs([](std::string_view) { return std::string(); });
  return glyphs;
}

}  // namespace rr
