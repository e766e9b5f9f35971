#include "console/terminal_key_decoder.h"

#include "console/plain_key.h"
#include "console/typed_characters.h"

namespace rr {
namespace {

constexpr std::uint8_t kEscape = 27;

bool isParameter(std::uint8_t byte) { return byte >= 0x30 && byte <= 0x3F; }
bool isIntermediate(std::uint8_t byte) { return byte >= 0x20 && byte <= 0x2F; }
bool isFinal(std::uint8_t byte) { return byte >= 0x40 && byte <= 0x7E; }
bool isContinuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

// The smallest code point that UTF-8 spells with 1, 2 or 3 continuation
// bytes: a smaller one so spelled is overlong.
constexpr char32_t kShortestOf[] = {0, 0x80, 0x800, 0x10000};

// The continuation bytes that a UTF-8 lead byte announces; 0 for a byte
// that leads nothing (ASCII, a continuation byte, 0xC0, 0xC1, 0xF5 to 0xFF).
int continuationsOf(std::uint8_t byte) {
  if (byte >= 0xC2 && byte <= 0xDF) return 1;
  if (byte >= 0xE0 && byte <= 0xEF) return 2;
  if (byte >= 0xF0 && byte <= 0xF4) return 3;
  return 0;
}

}  // namespace

Key TerminalKeyDecoder::takeKey() {
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

void TerminalKeyDecoder::feed(std::uint8_t byte) {
  quietMs_ = 0;
  switch (state_) {
    case State::Ground: ground(byte); break;
    case State::Escape: afterEscape(byte); break;
    case State::Csi: inCsi(byte); break;
    case State::CsiBracket:
      if (isFinal(byte)) {
        emit(KeyKind::Ignored);
      } else {
        breakOff(byte);
      }
      break;
    case State::Ss3: inSs3(byte); break;
    case State::AltUtf8:
    case State::Utf8: inUtf8(byte); break;
  }
}

void TerminalKeyDecoder::timeout(int elapsedMs) {
  if (elapsedMs > 0) quietMs_ += elapsedMs;
  if (quietMs_ < kEscapeWaitMs) return;
  // A long pause also parts a CR from an LF typed later on its own.
  afterCarriageReturn_ = false;
  if (state_ == State::Ground) return;
  emit(state_ == State::Escape ? KeyKind::Escape : KeyKind::Ignored);
}

void TerminalKeyDecoder::ground(std::uint8_t byte) {
  const bool lineFeedAfterReturn = afterCarriageReturn_ && byte == 10;
  afterCarriageReturn_ = byte == 13;
  if (lineFeedAfterReturn) return;
  if (byte == kEscape) {
    state_ = State::Escape;
    length_ = 1;
  } else if (!startUtf8(byte, State::Utf8)) {
    keys_.push_back(plainKey(byte));
  }
}

void TerminalKeyDecoder::afterEscape(std::uint8_t byte) {
  ++length_;
  if (byte == '[') {
    state_ = State::Csi;
    sawParameters_ = false;
  } else if (byte == 'O') {
    state_ = State::Ss3;
    sawParameters_ = false;
  } else if (byte == kEscape) {
    // Esc pressed twice: the first is the Esc key, the second may start a
    // sequence of its own.
    keys_.push_back(Key{KeyKind::Escape});
    length_ = 1;
  } else if (!startUtf8(byte, State::AltUtf8)) {
    // Alt and a key: ESC and one byte, nothing that the line knows.
    emit(KeyKind::Ignored);
  }
}

void TerminalKeyDecoder::inCsi(std::uint8_t byte) {
  if (++length_ > kLongestSequence) {
    breakOff(byte);
    return;
  }
  if (byte == '[' && length_ == 3) {
    state_ = State::CsiBracket;
  } else if (isParameter(byte) || isIntermediate(byte)) {
    sawParameters_ = true;
  } else if (isFinal(byte)) {
    emit(byte == 'D' && !sawParameters_ ? KeyKind::Left : KeyKind::Ignored);
  } else {
    breakOff(byte);
  }
}

void TerminalKeyDecoder::inSs3(std::uint8_t byte) {
  if (++length_ > kLongestSequence) {
    breakOff(byte);
    return;
  }
  if (isParameter(byte)) {
    sawParameters_ = true;
  } else if (isFinal(byte)) {
    emit(byte == 'D' && !sawParameters_ ? KeyKind::Left : KeyKind::Ignored);
  } else {
    breakOff(byte);
  }
}

void TerminalKeyDecoder::inUtf8(std::uint8_t byte) {
  if (!isContinuation(byte)) {
    breakOff(byte);
    return;
  }
  codePoint_ = (codePoint_ << 6) | (byte & 0x3F);
  if (--continuationLeft_ > 0) return;
  // Alt and a letter is no key of the line, whatever the letter; nor is a
  // character spelled in more bytes than it takes.
  const bool typed = state_ == State::Utf8 && codePoint_ >= kShortestOf[continuations_];
  const std::optional<std::uint8_t> byteTyped = typed ? codePageByteOf(codePoint_) : std::nullopt;
  emit(byteTyped ? Key{KeyKind::Character, *byteTyped} : Key{KeyKind::Ignored});
}

bool TerminalKeyDecoder::startUtf8(std::uint8_t byte, State state) {
  continuationLeft_ = continuationsOf(byte);
  if (continuationLeft_ == 0) return false;
  codePoint_ = byte & (0x7F >> (continuationLeft_ + 1));
  continuations_ = continuationLeft_;
  state_ = state;
  return true;
}

void TerminalKeyDecoder::emit(Key key) {
  keys_.push_back(key);
  state_ = State::Ground;
  length_ = 0;
}

void TerminalKeyDecoder::breakOff(std::uint8_t byte) {
  emit(KeyKind::Ignored);
  ground(byte);
}

}  // namespace rr
