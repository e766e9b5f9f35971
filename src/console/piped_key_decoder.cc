/*
 * Each call to next() gives a key, uses up a byte without one, or asks for more bytes; all it
 * remembers between calls is whether the last byte was a CR.
 */
#include "console/piped_key_decoder.h"

#include "console/plain_key.h"

namespace rr {
namespace {

constexpr char kEscape = 27;

bool isLeftArrow(std::string_view bytes) {
  return bytes.substr(0, 3) == "\x1b[D" || bytes.substr(0, 3) == "\x1bOD";
}

// True while the bytes so far could still grow into a Left-arrow sequence.
bool couldBeLeftArrow(std::string_view bytes) {
  return bytes.size() < 3 && (bytes.size() == 1 || bytes[1] == '[' || bytes[1] == 'O');
}

}  // namespace

PipedKeyDecoder::Step PipedKeyDecoder::next(std::string_view bytes, bool inputEnded) {
  // Returns before the flag changes, so a CR and its LF still make one Enter when they arrive in
  // separate reads.
  if (bytes.empty()) return {};
  const auto first = static_cast<unsigned char>(bytes[0]);
  const bool lineFeedAfterReturn = afterCarriageReturn_ && first == 10;
  afterCarriageReturn_ = first == 13;
  if (lineFeedAfterReturn) return {std::nullopt, 1};
  if (first != kEscape) return {plainKey(first), 1};
  if (isLeftArrow(bytes)) return {Key{KeyKind::Left}, 3};
  if (!inputEnded && couldBeLeftArrow(bytes)) return {};
  // Only the ESC is used up: the bytes of ESC [ A then come as the characters "[" and "A".
  return {Key{KeyKind::Escape}, 1};
}

}  // namespace rr
