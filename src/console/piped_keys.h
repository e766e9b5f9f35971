// The keys of piped keyboard input as its bytes come in: the bytes not yet
// used and their decoder. The system reads the bytes; this says what keys
// they are. Once the input has ended, every further key is Enter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/piped_key_decoder.h"
#include "platform/keyboard.h"

namespace rr {

class PipedKeys {
 public:
  // The next key; none when more bytes are needed to tell it.
  std::optional<Key> next();
  // More bytes read from the input.
  void append(std::string_view bytes);
  // No more bytes will come.
  void end() { ended_ = true; }
  // True when next() has a key without more bytes.
  bool ready() const;

 private:
  // The next key from `at` on with `decoder`, moving both past its bytes;
  // none when more bytes are needed.
  std::optional<Key> decide(PipedKeyDecoder& decoder, std::size_t& at) const;

  std::string buffer_;
  std::size_t at_ = 0;
  bool ended_ = false;
  PipedKeyDecoder decoder_;
};

}  // namespace rr
