// The file work of one run as the replay plays it back: a flat string of
// steps, each a kind byte and its operands. Numbers are 32 bits, low byte
// first; a text is its length and its bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace rr::bench {

enum class ReplayStep : char {
  Read = 'R',    // name, offset, length: open the roster, read, close it
  Create = 'C',  // name: create the output file
  Write = 'W',   // bytes: one item appended to the output file
  Close = 'X',   // the output file closed
};

// Writes the steps down as the in-process run makes them.
class ReplayScript {
 public:
  void read(std::string_view name, std::uint32_t offset, std::size_t length) {
    step(ReplayStep::Read);
    text(name);
    number(offset);
    number(length);
  }
  void create(std::string_view name) {
    step(ReplayStep::Create);
    text(name);
  }
  void write(std::string_view bytes) {
    step(ReplayStep::Write);
    text(bytes);
  }
  void close() { step(ReplayStep::Close); }

  bool save(const char* path) const {
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(steps_.data(), 1, steps_.size(), file) == steps_.size();
    return std::fclose(file) == 0 && written;
  }

 private:
  void step(ReplayStep kind) { steps_ += static_cast<char>(kind); }
  void number(std::size_t value) {
    for (int shift = 0; shift < 32; shift += 8) steps_ += static_cast<char>((value >> shift) & 0xff);
  }
  void text(std::string_view bytes) {
    number(bytes.size());
    steps_ += bytes;
  }

  std::string steps_;
};

// Reads the steps back, in order. The script is trusted: the recorder made it.
class ReplayReader {
 public:
  explicit ReplayReader(std::string_view steps) : rest_(steps) {}

  bool done() const { return rest_.empty(); }
  ReplayStep step() { return static_cast<ReplayStep>(take(1)[0]); }
  std::uint32_t number() {
    const std::string_view bytes = take(4);
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
      value = value << 8 | static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(i)]);
    return value;
  }
  std::string_view text() { return take(number()); }

 private:
  std::string_view take(std::size_t count) {
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    return taken;
  }

  std::string_view rest_;
};

}  // namespace rr::bench
