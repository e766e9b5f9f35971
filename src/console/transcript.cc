#include "console/transcript.h"

#include "console/cp437.h"

namespace rr {
namespace {

// The first byte of a UTF-8 character, not one of its continuation bytes.
constexpr bool startsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

void Transcript::glyph(std::uint8_t byte) {
  pending_ += cp437Glyph(byte);
  lineStarted_ = true;
}

// Printable ASCII is its own glyph in UTF-8.
void Transcript::glyphs(std::string_view bytes) {
  pending_ += bytes;
  lineStarted_ = true;
}

void Transcript::lineBreak() {
  pending_ += '\n';
  editableFrom_ = pending_.size();
  lineStarted_ = false;
}

// A clear ends a page: the page goes out now, so that a batch run that
// never waits for a key (its piped answers used up) and is then killed
// still leaves its transcript behind, up to the last screen begun.
void Transcript::cleared() {
  pending_ += '\f';
  editableFrom_ = pending_.size();
  lineStarted_ = false;
  flush();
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
