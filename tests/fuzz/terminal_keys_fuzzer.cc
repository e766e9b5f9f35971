// The terminal key decoder on fuzzed bytes and pauses. The input is pairs:
// the first byte of a pair says a pause (when it is a multiple of 4) or a
// byte from the terminal, the second the pause's milliseconds or the byte.
// Properties:
// - every key is one of the keyboard's kinds, never Interrupt, and a
//   Character is 32 to 126;
// - there are never more keys than bytes;
// - a printable byte that comes while no sequence is open is that
//   character at once;
// - a pause as long as waitLeftMs() decides any open sequence.
#include <optional>

#include "console/terminal_key_decoder.h"
#include "fuzz_input.h"
#include "key_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace rr;
  fuzz::FuzzInput input(data, size);
  TerminalKeyDecoder decoder;
  std::size_t bytes = 0;
  std::size_t keys = 0;
  while (!input.empty()) {
    const std::uint8_t kind = input.byte();
    const std::uint8_t value = input.byte();
    const bool open = decoder.waiting();
    const int waitLeft = decoder.waitLeftMs();
    fuzz::require(waitLeft >= 0 && waitLeft <= TerminalKeyDecoder::kEscapeWaitMs,
                  "the wait is at most 50 ms");
    std::optional<Key> printable;
    if (kind % 4 == 0) {
      decoder.timeout(value);
      if (open && value >= waitLeft) fuzz::require(!decoder.waiting(), "a long enough pause decides");
    } else {
      decoder.feed(value);
      ++bytes;
      if (!open && value >= 32 && value <= 126) printable = Key{KeyKind::Character, value};
    }
    bool first = true;
    while (decoder.hasKey()) {
      const Key key = decoder.takeKey();
      fuzz::checkKey(key, true);
      if (printable && first)
        fuzz::require(key == *printable, "a printable byte on its own is its character");
      first = false;
      ++keys;
    }
    if (printable)
      fuzz::require(!first && !decoder.waiting(), "a printable byte on its own is decided at once");
    fuzz::require(keys <= bytes, "no more keys than bytes");
  }
  return 0;
}
