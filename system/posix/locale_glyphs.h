// The terminal's character set, as the C library knows it from the locale
// that the environment names (LC_ALL, LC_CTYPE, LANG), and the screen's
// glyphs spelled in it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/terminal_glyphs.h"

namespace rr {

// The locale's character set by the C library's name for it ("UTF-8",
// "ISO-8859-1"); the C locale's ("ANSI_X3.4-1968") when the environment
// names a locale that the C library does not have. The process's own
// locale is left as it is.
std::string localeCharset();

// The glyphs as `charset` spells them: the UTF-8 table, or each glyph
// converted with iconv ("?" where the set lacks it; ASCII alone when iconv
// does not know the set).
TerminalGlyphs glyphsInCharset(std::string_view charset);

// The glyphs in the locale's character set, asked of the C library at the
// first call and kept: reading the locale opens and maps files that a run
// with nothing on a terminal and no closing line does without.
class LocaleGlyphs {
 public:
  const TerminalGlyphs& glyphs();

 private:
  std::optional<TerminalGlyphs> glyphs_;
};

}  // namespace rr
