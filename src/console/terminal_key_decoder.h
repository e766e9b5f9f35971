// Turns the bytes that a terminal in raw mode sends into keys, one byte at a
// time, with the time between bytes handed in (no clock, no system call):
// - 32 to 126 are characters; 127 and 8 Backspace; CR or LF Enter, and an LF
//   right after a CR belongs to it (CR LF is one Enter);
// - ESC [ D and ESC O D are the Left arrow; an ESC followed by nothing for
//   kEscapeWaitMs is the Esc key;
// - every other key is one Ignored key, its bytes swallowed whole: CSI
//   sequences (ESC [, parameters, intermediates, final byte; the modifier
//   forms such as ESC [ 1 ; 5 D among them), SS3 sequences (ESC O with
//   parameters and a final byte), the Linux console's ESC [ [ A, an ESC
//   before another key (Alt and that key), UTF-8 characters of two to four
//   bytes that the code page lacks, and the control bytes other than 8, 10,
//   13 and 27;
// - a UTF-8 character that the code page has (é, ö, ß ...) is that
//   code-page byte as a character (console/typed_characters.h).
// A sequence that a byte breaks off (a control byte inside a CSI, a UTF-8
// character cut short) is dropped as one Ignored key and the byte is decoded
// afresh; one left unfinished for kEscapeWaitMs is dropped the same way.
#pragma once

#include <cstdint>
#include <deque>

#include "platform/keyboard.h"

namespace rr {

class TerminalKeyDecoder {
 public:
  static constexpr int kEscapeWaitMs = 50;
  // A CSI longer than this is not a key: it is dropped at this length.
  static constexpr int kLongestSequence = 32;

  // The next byte from the terminal.
  void feed(std::uint8_t byte);
  // `elapsedMs` passed without a byte; once the quiet time since the last
  // byte reaches kEscapeWaitMs, an unfinished sequence is decided.
  void timeout(int elapsedMs);

  // True while the bytes so far are the start of a key that is still open:
  // the caller waits at most waitLeftMs() for the next byte, then calls
  // timeout().
  bool waiting() const { return state_ != State::Ground; }
  int waitLeftMs() const { return quietMs_ >= kEscapeWaitMs ? 0 : kEscapeWaitMs - quietMs_; }

  bool hasKey() const { return !keys_.empty(); }
  // The oldest decoded key; only when hasKey().
  Key takeKey();

 private:
  enum class State {
    Ground,
    Escape,      // ESC seen
    Csi,         // ESC [ and maybe parameters and intermediates
    CsiBracket,  // ESC [ [: one more byte ends it
    Ss3,         // ESC O and maybe parameters
    AltUtf8,     // ESC and a UTF-8 lead byte: its continuation bytes
    Utf8,        // a UTF-8 lead byte: its continuation bytes
  };

  void ground(std::uint8_t byte);
  void afterEscape(std::uint8_t byte);
  void inCsi(std::uint8_t byte);
  void inSs3(std::uint8_t byte);
  void inUtf8(std::uint8_t byte);
  // Ends the open sequence as `key` and goes back to ground.
  void emit(Key key);
  void emit(KeyKind kind) { emit(Key{kind}); }
  // Drops the open sequence as an Ignored key and decodes `byte` afresh.
  void breakOff(std::uint8_t byte);
  // Starts the continuation bytes of a UTF-8 lead byte; false when `byte`
  // is no lead byte.
  bool startUtf8(std::uint8_t byte, State state);

  State state_ = State::Ground;
  bool sawParameters_ = false;
  int length_ = 0;            // bytes of the open sequence
  int continuationLeft_ = 0;  // UTF-8 bytes still to come
  int continuations_ = 0;     // that the UTF-8 character's lead byte announced
  char32_t codePoint_ = 0;    // of the UTF-8 character so far
  int quietMs_ = 0;
  bool afterCarriageReturn_ = false;
  std::deque<Key> keys_;
};

}  // namespace rr
