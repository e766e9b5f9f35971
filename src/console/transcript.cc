#include "console/transcript.h"

#include "console/byte_words.h"
#include "console/cp437.h"

namespace rr {
namespace {

// Bytes whose glyph is the byte itself.
constexpr bool isPlainAscii(char byte) { return byte >= ' ' && byte <= '~'; }

const char* plainAsciiEnd(const char* from, const char* end) {
  using namespace byte_words;
  while (static_cast<std::size_t>(end - from) >= kWordBytes) {
    const std::uint64_t word = wordAt(from);
    if (hasControlByte(word) || hasByteAbove126(word)) break;
    from += kWordBytes;
  }
  while (from != end && isPlainAscii(*from)) ++from;
  return from;
}

// The first byte of a UTF-8 character, not one of its continuation bytes.
constexpr bool startsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

void Transcript::glyph(std::uint8_t byte) {
  pending_ += cp437Glyph(byte);
  lineStarted_ = true;
}

// Runs of plain ASCII go in whole; every other byte as its glyph.
void Transcript::glyphs(std::string_view bytes) {
  const char* const end = bytes.data() + bytes.size();
  for (const char* at = bytes.data(); at != end;) {
    const char* const plainEnd = plainAsciiEnd(at, end);
    pending_.append(at, static_cast<std::size_t>(plainEnd - at));
    if (plainEnd == end) break;
    pending_ += cp437Glyph(static_cast<std::uint8_t>(*plainEnd));
    at = plainEnd + 1;
  }
  lineStarted_ = true;
}

void Transcript::lineBreak() {
  pending_ += '\n';
  editableFrom_ = pending_.size();
  lineStarted_ = false;
}

void Transcript::cleared() {
  pending_ += '\f';
  editableFrom_ = pending_.size();
  lineStarted_ = false;
}

// Only a glyph that has not been written out yet can be taken back; one
// already on the stream stays there, as on paper. The glyph is the last
// UTF-8 character pending.
void Transcript::erased() {
  if (pending_.size() <= editableFrom_) return;
  std::size_t start = pending_.size() - 1;
  while (start > editableFrom_ && !startsCharacter(pending_[start])) --start;
  pending_.resize(start);
}

void Transcript::present(const ScreenModel&) { flush(); }

// The transcript ends with a whole line, so that what follows it in a
// terminal (the shell's prompt) starts on a line of its own.
void Transcript::finish(const ScreenModel&) {
  if (lineStarted_) lineBreak();
  flush();
}

void Transcript::flush() {
  editableFrom_ = 0;
  if (pending_.empty()) return;
  out_.write(pending_);
  pending_.clear();
}

}  // namespace rr
