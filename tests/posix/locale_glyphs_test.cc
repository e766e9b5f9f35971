// The terminal's character set as the C library tells it from the
// environment's locale, and the glyphs converted into it.
#include "posix/locale_glyphs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace rr {
namespace {

// Sets LC_ALL for the scope of a test and puts it back after it.
class LocaleVariable {
 public:
  explicit LocaleVariable(const char* value) {
    if (const char* old = std::getenv("LC_ALL")) saved_ = old;
    ::setenv("LC_ALL", value, 1);
  }
  ~LocaleVariable() { saved_ ? ::setenv("LC_ALL", saved_->c_str(), 1) : ::unsetenv("LC_ALL"); }
  LocaleVariable(const LocaleVariable&) = delete;
  LocaleVariable& operator=(const LocaleVariable&) = delete;

 private:
  std::optional<std::string> saved_;
};

// The C library decides, not the variable's name: a UTF-8 name of a locale
// that the system does not have is the C locale, which is ASCII.
TEST(LocaleCharset, IsWhatTheCLibraryKnowsOfTheLocale) {
  const struct {
    const char* lcAll;
    const char* charset;
  } cases[] = {
      {"C", "ANSI_X3.4-1968"},
      {"POSIX", "ANSI_X3.4-1968"},
      {"C.UTF-8", "UTF-8"},
      {"xx_XX.UTF-8", "ANSI_X3.4-1968"},
  };
  for (const auto& c : cases) {
    const LocaleVariable variable(c.lcAll);
    EXPECT_EQ(localeCharset(), c.charset) << c.lcAll;
  }
}

TEST(LocaleGlyphs, EachGlyphAsTheSetSpellsItOrAQuestionMark) {
  const struct {
    const char* charset;
    unsigned byte;
    const char* spelled;
  } cases[] = {
      {"UTF-8", 0x81, "ü"},          {"UTF-8", 0xC4, "─"},           {"ISO-8859-1", 0x81, "\xfc"},  // ü
      {"ISO-8859-1", 0xAC, "\xbc"},                                                                 // ¼
      {"ISO-8859-1", 0xC4, "?"},  // no box pieces
      {"ISO-8859-1", 0x1B, "?"},  // no arrows
      {"ISO-8859-1", 'A', "A"},      {"ISO-8859-1", 0, " "},         {"KOI8-R", 0xC9, "\xa5"},  // its ╔
      {"KOI8-R", 0xC4, "?"},  // its ─ is 0x80: a C1 control elsewhere
      {"EUC-JP", 0xE0, "?"},  // its α takes two bytes
      {"ANSI_X3.4-1968", 0x81, "?"}, {"NO-SUCH-CHARSET", 0x81, "?"},  // unknown to iconv: ASCII alone
      {"NO-SUCH-CHARSET", 'z', "z"},
  };
  for (const auto& c : cases) {
    const TerminalGlyphs glyphs = glyphsInCharset(c.charset);
    EXPECT_EQ(glyphs.glyph(static_cast<std::uint8_t>(c.byte)), c.spelled) << c.charset << " " << c.byte;
    EXPECT_EQ(glyphs.isUtf8(), std::string(c.charset) == "UTF-8") << c.charset;
  }
}

}  // namespace
}  // namespace rr
