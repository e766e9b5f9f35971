#include "console/piped_keys.h"

namespace rr {

std::optional<Key> PipedKeys::next() { return decide(decoder_, at_); }

// Tried on copies, so that a pending ESC or the LF of a CR LF, which need
// more bytes to give a key, do not count as a key ready.
bool PipedKeys::ready() const {
  PipedKeyDecoder decoder = decoder_;
  std::size_t at = at_;
  return decide(decoder, at).has_value();
}

std::optional<Key> PipedKeys::decide(PipedKeyDecoder& decoder, std::size_t& at) const {
  for (;;) {
    const std::string_view rest = std::string_view(buffer_).substr(at);
    if (rest.empty() && ended_) return Key{KeyKind::Enter};
    const PipedKeyDecoder::Step step = decoder.next(rest, ended_);
    at += step.used;
    if (step.key) return step.key;
    if (step.used == 0) return std::nullopt;
  }
}

void PipedKeys::append(std::string_view bytes) {
  buffer_.erase(0, at_);
  at_ = 0;
  buffer_ += bytes;
}

}  // namespace rr
