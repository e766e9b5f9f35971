/*
 * Checks that PipedKeyDecoder gives the same keys however a pipe splits its bytes. The decode
 * helper plays the reader: it owns the buffer, adds a piece when the decoder can use nothing, and
 * removes what each step used. Every table row runs with three piece sizes against one expected
 * key list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/piped_key_decoder.h"

namespace rr {
namespace {

// Decodes all of `bytes`, fed in pieces of `piece` bytes, as a pipe would
// deliver them; the input ends after the last piece.
std::vector<Key> decode(const std::string& bytes, std::size_t piece) {
  // One decoder serves the whole input, so whatever it remembers between calls carries over from
  // piece to piece.
  PipedKeyDecoder decoder;
  std::vector<Key> keys;
  std::string buffer;
  std::size_t fed = 0;
  for (;;) {
    // Taken before the call, so the decoder gets at least one call knowing that no more bytes will
    // come, as a lone trailing Esc needs.
    const bool ended = fed == bytes.size();
    const PipedKeyDecoder::Step step = decoder.next(buffer, ended);
    if (step.used == 0) {
      if (ended) return keys;
      // The cap makes fed land exactly on bytes.size(), which the end test relies on; a piece of 0
      // would loop forever.
      const std::size_t n = std::min(piece, bytes.size() - fed);
      buffer += bytes.substr(fed, n);
      fed += n;
      continue;
    }
    buffer.erase(0, step.used);
    // A step may use bytes without giving a key.
    if (step.key) keys.push_back(*step.key);
  }
}

Key ch(char c) { return {KeyKind::Character, static_cast<std::uint8_t>(c)}; }
const Key kEnter{KeyKind::Enter};
const Key kBack{KeyKind::Backspace};
const Key kLeft{KeyKind::Left};
const Key kEsc{KeyKind::Escape};
const Key kIgnored{KeyKind::Ignored};

struct DecodeCase {
  const char* name;
  // A std::string rather than a C string, so that a row can hold a zero byte.
  std::string bytes;
  std::vector<Key> keys;
};

class PipedKeys : public testing::TestWithParam<DecodeCase> {};

TEST_P(PipedKeys, DecodeWholeAndInPieces) {
  // Pieces of 1 split every escape sequence at each byte, while 4096 delivers any row whole.
  for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{4096}}) {
    EXPECT_EQ(decode(GetParam().bytes, piece), GetParam().keys) << "pieces of " << piece;
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, PipedKeys,
    testing::Values(
        DecodeCase{"Printable", " a~", {ch(' '), ch('a'), ch('~')}},
        DecodeCase{"LineEnds", "\r\n\n\r\r", {kEnter, kEnter, kEnter, kEnter}},
        DecodeCase{"Backspaces", "\b\x7f", {kBack, kBack}},
        DecodeCase{"LeftArrows", "\x1b[D\x1bOD", {kLeft, kLeft}},
        DecodeCase{"OtherEscIsEsc", "\x1b[A", {kEsc, ch('['), ch('A')}},
        DecodeCase{"EscAtTheEnd", "a\x1b", {ch('a'), kEsc}},
        DecodeCase{"EscThenLetter", "\x1bx", {kEsc, ch('x')}},
        DecodeCase{"EscBracketAtTheEnd", "\x1b[", {kEsc, ch('[')}},
        DecodeCase{"OtherBytesIgnored", std::string("\0\x01\x80\xff", 4), {kIgnored, kIgnored, kIgnored, kIgnored}},
        DecodeCase{"CrThenEscIsNotALineFeed", "\r\x1b[D", {kEnter, kLeft}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });
// clang-format on

}  // namespace
}  // namespace rr
