#include <gtest/gtest.h>

#include <string>

#include "console/terminal_key_decoder.h"

namespace rr {
// Byte sequences laid out by hand:
// clang-format off
namespace {

// A pause of 60 ms in an input below: longer than the Esc wait. (0xFF is no
// byte of any key: the table's own marker.)
constexpr char kPause = '\xFF';

std::string describe(const Key& key) {
  switch (key.kind) {
    case KeyKind::Character: return std::string(1, static_cast<char>(key.character));
    case KeyKind::Backspace: return "<BS>";
    case KeyKind::Left: return "<Left>";
    case KeyKind::Escape: return "<Esc>";
    case KeyKind::Enter: return "<Enter>";
    case KeyKind::Interrupt: return "<Int>";
    case KeyKind::Ignored: return "<->";
  }
  return "<?>";
}

// Feeds the input's bytes with `gapMs` of quiet before each, then waits
// out the Esc wait, and describes the keys that came out.
std::string decode(const std::string& input, int gapMs) {
  TerminalKeyDecoder decoder;
  std::string keys;
  const auto drain = [&] {
    while (decoder.hasKey()) keys += describe(decoder.takeKey());
  };
  for (const char byte : input) {
    if (byte == kPause) {
      decoder.timeout(60);
    } else {
      if (gapMs > 0) decoder.timeout(gapMs);
      decoder.feed(static_cast<std::uint8_t>(byte));
    }
    drain();
  }
  decoder.timeout(TerminalKeyDecoder::kEscapeWaitMs);
  drain();
  EXPECT_FALSE(decoder.waiting()) << "still inside a key after the wait";
  return keys;
}

struct Case {
  const char* what;
  std::string bytes;
  std::string keys;
};

const Case kCases[] = {
    {"characters", "ab Z~!", "ab Z~!"},
    {"DEL and BS are Backspace", "a\x7f" "b\x08", "a<BS>b<BS>"},
    {"CR is Enter", "\r", "<Enter>"},
    {"LF is Enter", "\n", "<Enter>"},
    {"CR LF is one Enter", "a\r\nb", "a<Enter>b"},
    {"LF CR is two", "\n\r", "<Enter><Enter>"},
    {"CR CR is two", "\r\r", "<Enter><Enter>"},
    {"CR, a pause, LF is two", std::string("\r") + kPause + "\n", "<Enter><Enter>"},
    {"a lone Esc after the wait", "ab\x1b", "ab<Esc>"},
    {"Esc, pause, letter", std::string("\x1b") + kPause + "a", "<Esc>a"},
    {"Esc and a letter at once is Alt and the letter", "\x1b" "a" "b", "<->b"},
    {"Esc Esc: the first is Esc, the second waits", "\x1b\x1b", "<Esc><Esc>"},
    {"Esc Esc [ D", "\x1b\x1b[D", "<Esc><Left>"},
    {"Left CSI", "\x1b[D", "<Left>"},
    {"Left SS3", "\x1bOD", "<Left>"},
    {"other arrows", "\x1b[A\x1b[B\x1b[C\x1bOA\x1bOC", "<-><-><-><-><->"},
    {"Ctrl-Left is not Left", "\x1b[1;5D", "<->"},
    {"Shift-Left is not Left", "\x1b[1;2D", "<->"},
    {"SS3 with a modifier", "\x1bO5D", "<->"},
    {"Home End Delete PgUp", "\x1b[H\x1b[F\x1b[3~\x1b[5~\x1b[1~\x1b[4~", "<-><-><-><-><-><->"},
    {"F1 to F4, SS3", "\x1bOP\x1bOQ\x1bOR\x1bOS", "<-><-><-><->"},
    {"F5 and Ctrl-F12", "\x1b[15~\x1b[24;5~", "<-><->"},
    {"Linux console F1", "\x1b[[A" "x", "<->x"},
    {"a sequence with an intermediate byte", "\x1b[ q" "x", "<->x"},
    {"private CSI", "\x1b[?1;2c" "x", "<->x"},
    {"a sequence among letters", "a\x1b[1;5Cb", "a<->b"},
    {"a control byte breaks a CSI off", "\x1b[1\r", "<-><Enter>"},
    {"an Esc breaks a CSI off", "\x1b[1\x1b[D", "<-><Left>"},
    {"a CSI cut short by the wait", std::string("\x1b[1;") + kPause + "a", "<->a"},
    {"two-byte UTF-8", "\xc5\x91" "a", "<->a"},  // o with a double acute: not in the code page
    {"three-byte UTF-8", "\xe2\x82\xac" "a", "<->a"},
    {"four-byte UTF-8", "\xf0\x9f\x98\x80" "a", "<->a"},
    {"Alt and a UTF-8 character", "\x1b\xc3\xa9" "a", "<->a"},
    {"a UTF-8 character cut short", "\xc3" "a", "<->a"},
    {"a stray continuation byte", "\x80" "a", "<->a"},
    {"bytes that lead nothing", "\xc0\xf5" "a", "<-><->a"},
    {"other control bytes", "\x01\x03\x09\x1c\x1f", "<-><-><-><-><->"},
    {"pasted text", "Haselbach\r", "Haselbach<Enter>"},
    // A letter that the code page has is its byte, as the PC's keyboard
    // gave it; so are its other characters beyond ASCII.
    {"code-page letters", "r\xc3\xa9sum\xc3\xa9", "r\x82sum\x82"},
    {"umlauts and sharp s", "\xc3\xb6\xc3\x9c\xc3\x9f", "\x94\x9a\xe1"},
    {"a three-byte code-page glyph", "\xe2\x94\x80\xe2\x82\xa7", "\xc4\x9e"},  // a box line, the peseta
    {"a code-page letter among what it lacks", "\xe2\x82\xac\xc3\xa0\xf0\x9f\x98\x80", "<->\x85<->"},
    {"a glyph of a control byte", "\xe2\x99\xaa" "a", "<->a"},  // the note that byte 13 shows
    {"the no-break space", "\xc2\xa0" "a", "<->a"},
    {"an overlong letter", "\xe0\x83\xa9\xc1\xa9" "a", "<-><-><->a"},  // e acute in three bytes; 0xC1 leads nothing
    {"a code-page letter cut short", "\xc3\xa0" "\xc3" "a", "\x85<->a"},
};

TEST(TerminalKeyDecoder, TableAllAtOnce) {
  for (const Case& c : kCases) EXPECT_EQ(decode(c.bytes, 0), c.keys) << c.what;
}

// Split sequences: the bytes arrive one by one, each within the Esc wait.
TEST(TerminalKeyDecoder, TableByteByByteWithinTheWait) {
  for (const Case& c : kCases) EXPECT_EQ(decode(c.bytes, 20), c.keys) << c.what;
}

TEST(TerminalKeyDecoder, WaitsOnlyInsideAKey) {
  TerminalKeyDecoder decoder;
  EXPECT_FALSE(decoder.waiting());
  decoder.feed('a');
  EXPECT_FALSE(decoder.waiting());
  decoder.feed(27);
  EXPECT_TRUE(decoder.waiting());
  EXPECT_EQ(decoder.waitLeftMs(), 50);
  decoder.timeout(30);
  EXPECT_TRUE(decoder.waiting());
  EXPECT_EQ(decoder.waitLeftMs(), 20);
  decoder.timeout(20);
  EXPECT_FALSE(decoder.waiting());
  EXPECT_EQ(describe(decoder.takeKey()), "a");
  EXPECT_EQ(describe(decoder.takeKey()), "<Esc>");
  EXPECT_FALSE(decoder.hasKey());
}

TEST(TerminalKeyDecoder, AByteRestartsTheWait) {
  TerminalKeyDecoder decoder;
  decoder.feed(27);
  decoder.timeout(40);
  decoder.feed('[');
  decoder.timeout(40);  // 80 ms since the ESC, 40 since the last byte
  EXPECT_TRUE(decoder.waiting());
  decoder.feed('D');
  EXPECT_EQ(describe(decoder.takeKey()), "<Left>");
}

TEST(TerminalKeyDecoder, AnEndlessSequenceIsDroppedAtItsLongest) {
  std::string bytes = "\x1b[";
  bytes += std::string(100, '1');
  bytes += "a";
  // One key for the sequence up to its longest; the rest are characters.
  const std::string keys = decode(bytes, 0);
  EXPECT_EQ(keys.substr(0, 3), "<->");
  EXPECT_EQ(keys.back(), 'a');
}

}  // namespace
// clang-format on
}  // namespace rr
