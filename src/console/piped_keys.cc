#include "console/piped_keys.h"

namespace rr {

std::optional<Key> PipedKeys::next() {
  for (;;) {
    const std::string_view rest = std::string_view(buffer_).substr(at_);
    if (rest.empty() && ended_) return Key{KeyKind::Enter};
    const PipedKeyDecoder::Step step = decoder_.next(rest, ended_);
    at_ += step.used;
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
