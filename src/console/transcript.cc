#include "console/transcript.h"

namespace rr {

void Transcript::glyph(std::uint8_t byte) {
  pending_ += glyphs_.glyph(byte);
  lineStarted_ = true;
  ++lineGlyphs_;
}

// Printable ASCII is its own glyph in every character set.
void Transcript::glyphs(std::string_view bytes) {
  pending_ += bytes;
  lineStarted_ = true;
  lineGlyphs_ += static_cast<int>(bytes.size());
}

void Transcript::lineBreak() {
  pending_ += '\n';
  editableFrom_ = pending_.size();
  lineStarted_ = false;
  lineGlyphs_ = 0;
}

// A clear ends a page: the page goes out now, so that a batch run that
// never waits for a key (its piped answers used up) and is then killed
// still leaves its transcript behind, up to the last screen begun.
void Transcript::cleared() {
  pending_ += '\f';
  editableFrom_ = pending_.size();
  lineStarted_ = false;
  lineGlyphs_ = 0;
  flush();
}

// The erased glyph is the last one pending on the line, or one already on
// the stream; nothing of an earlier line is reached.
void Transcript::erased(std::uint8_t byte) {
  if (lineGlyphs_ == 0) return;
  --lineGlyphs_;
  const std::string_view spelling = glyphs_.glyph(byte);
  if (pending_.size() >= editableFrom_ + spelling.size() && pending_.ends_with(spelling)) {
    pending_.resize(pending_.size() - spelling.size());
  } else if (medium_ == Medium::DumbTerminal) {
    pending_ += "\b \b";
  }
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
