// Characters typed beyond ASCII, as the PC's keyboard gave them: a letter
// of the code page (é, ö, ß ...) typed on a UTF-8 terminal or a Windows
// console is that code page's byte, echoed as its glyph and kept in the
// answer; a character that the code page lacks is no key. Code-page bytes
// of an answer reach the file system's names as UTF-8, the encoding its
// names are given in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rr {

// The code-page byte, 128 to 254, whose glyph is `character`; none for
// ASCII, for a character that the code page lacks, and for the glyphs of
// the control bytes below 32 (typed, they would act on the screen).
std::optional<std::uint8_t> codePageByteOf(char32_t character);

// `bytes` with every code-page byte from 128 on spelled in UTF-8 as its
// glyph (byte 255, the blank, as the no-break space); ASCII as it is.
std::string utf8OfCodePageText(std::string_view bytes);

}  // namespace rr
