#include "posix/locale_glyphs.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cstdint>

namespace rr {
namespace {

bool isUtf8(std::string_view charset) { return charset == "UTF-8" || charset == "utf8" || charset == "UTF8"; }

// One glyph through iconv: its spelling, or empty when the set lacks it.
std::string converted(iconv_t converter, std::string_view utf8) {
  iconv(converter, nullptr, nullptr, nullptr, nullptr);  // a fresh shift state
  std::string in(utf8);
  char out[16];
  char* inAt = in.data();
  std::size_t inLeft = in.size();
  char* outAt = out;
  std::size_t outLeft = sizeof out;
  if (iconv(converter, &inAt, &inLeft, &outAt, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0) {
    return {};
  }
  // Back to the initial shift state, for a set that has shifts.
  if (iconv(converter, nullptr, nullptr, &outAt, &outLeft) == static_cast<std::size_t>(-1)) return {};
  return std::string(out, static_cast<std::size_t>(outAt - out));
}

}  // namespace

// A locale object of its own, so that the process's locale (the C locale,
// which the rest of the program relies on) does not change.
std::string localeCharset() {
  const locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
  if (!locale) return "ANSI_X3.4-1968";
  std::string charset = nl_langinfo_l(CODESET, locale);
  freelocale(locale);
  return charset;
}

TerminalGlyphs glyphsInCharset(std::string_view charset) {
  if (isUtf8(charset)) return TerminalGlyphs::utf8();
  const std::string name(charset);
  const iconv_t converter = iconv_open(name.c_str(), "UTF-8");
  // iconv_open's failure is the handle (iconv_t) -1.
  if (reinterpret_cast<std::intptr_t>(converter) == -1) return TerminalGlyphs::ascii();
  TerminalGlyphs glyphs([converter](std::string_view utf8) { return converted(converter, utf8); });
  iconv_close(converter);
  return glyphs;
}

const TerminalGlyphs& LocaleGlyphs::glyphs() {
  if (!glyphs_) glyphs_ = glyphsInCharset(localeCharset());
  return *glyphs_;
}

}  // namespace rr
