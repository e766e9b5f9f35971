// The keys of piped input on fuzzed bytes that arrive in fuzzed pieces, as
// reads of a pipe hand them over. Properties:
// - every key is one of the keyboard's kinds, never Interrupt, and a
//   Character is 32 to 126;
// - the keys are those the rules give for the whole input, however it was
//   cut: each printable byte its character (none lost, none invented, but
//   the "[D" or "OD" of a Left arrow), 8 and 127 Backspace, CR, LF and
//   CR LF one Enter, ESC [ D and ESC O D Left, any other ESC the Esc key,
//   every other byte a key that does nothing;
// - ready() is true exactly when next() has a key without more bytes;
// - after the end of the input every key is Enter.
//
// Input: pairs of a piece's length (0 ends the input early) and then that
// many bytes of input.
#include <vector>

#include "console/piped_keys.h"
#include "fuzz_input.h"
#include "key_check.h"

namespace rr::fuzz {
namespace {

// The keys that the rules give for the whole input, one byte at a time.
std::vector<Key> keysByTheRules(const std::string& bytes) {
  std::vector<Key> keys;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (byte >= 32 && byte <= 126) {
      keys.push_back({KeyKind::Character, byte});
    } else if (byte == 8 || byte == 127) {
      keys.push_back({KeyKind::Backspace});
    } else if (byte == 13 || (byte == 10 && (at == 0 || bytes[at - 1] != 13))) {
      keys.push_back({KeyKind::Enter});
    } else if (byte == 27) {
      const std::string_view after = std::string_view(bytes).substr(at + 1, 2);
      const bool left = after == "[D" || after == "OD";
      keys.push_back({left ? KeyKind::Left : KeyKind::Escape});
      if (left) at += 2;
    } else if (byte != 10) {
      keys.push_back({KeyKind::Ignored});
    }
  }
  return keys;
}

std::string describe(const Key& key) {
  return "kind " + std::to_string(static_cast<int>(key.kind)) + " character " + std::to_string(key.character);
}

// Takes every key that the pieces so far decide.
void takeReady(PipedKeys& keys, std::vector<Key>& taken) {
  for (;;) {
    const bool ready = keys.ready();
    const std::optional<Key> key = keys.next();
    require(ready == key.has_value(), "ready() tells whether next() has a key");
    if (!key) return;
    checkKey(*key);
    taken.push_back(*key);
  }
}

}  // namespace
}  // namespace rr::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace rr;
  fuzz::FuzzInput input(data, size);
  PipedKeys keys;
  std::string whole;
  std::vector<Key> taken;
  while (!input.empty()) {
    const std::uint8_t length = input.byte();
    if (length == 0) break;
    const std::string piece = input.bytes(length);
    whole += piece;
    keys.append(piece);
    fuzz::takeReady(keys, taken);
  }
  keys.end();
  const std::vector<Key> expected = fuzz::keysByTheRules(whole);
  while (taken.size() < expected.size() + 3) {
    fuzz::require(keys.ready(), "after the end of the input a key is always ready");
    const std::optional<Key> key = keys.next();
    fuzz::require(key.has_value(), "after the end of the input there is always a key");
    fuzz::checkKey(*key);
    taken.push_back(*key);
  }
  for (std::size_t i = 0; i < taken.size(); ++i) {
    const Key want = i < expected.size() ? expected[i] : Key{KeyKind::Enter};
    fuzz::require(taken[i] == want, "the keys are the rules' keys for the whole input",
                  "key " + std::to_string(i) + ": " + fuzz::describe(taken[i]) + ", the rules give " +
                      fuzz::describe(want));
  }
  return 0;
}
