#include "console/transcript.h"

#include "console/cp437.h"

namespace rr {

void Transcript::glyph(std::uint8_t byte) {
  const std::string_view text = cp437Glyph(byte);
  pending_ += text;
  pendingGlyphs_.push_back(text.size());
  lineStarted_ = true;
}

void Transcript::lineBreak() {
  pending_ += '\n';
  pendingGlyphs_.clear();
  lineStarted_ = false;
}

// A clear ends a page: the page goes out now, so that a batch run that
// never waits for a key (its piped answers used up) and is then killed
// still leaves its transcript behind, up to the last screen begun.
void Transcript::cleared() {
  pending_ += '\f';
  lineStarted_ = false;
  flush();
}

// Only a glyph that has not been written out yet can be taken back; one
// already on the stream stays there, as on paper.
void Transcript::erased() {
  if (pendingGlyphs_.empty()) return;
  pending_.resize(pending_.size() - pendingGlyphs_.back());
  pendingGlyphs_.pop_back();
}

void Transcript::present(const ScreenModel&) { flush(); }

// The transcript ends with a whole line, so that what follows it in a
// terminal (the shell's prompt) starts on a line of its own.
void Transcript::finish(const ScreenModel&) {
  if (lineStarted_) lineBreak();
  flush();
}

void Transcript::flush() {
  pendingGlyphs_.clear();
  if (pending_.empty()) return;
  out_.write(pending_);
  pending_.clear();
}

}  // namespace rr
