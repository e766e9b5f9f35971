#include "console/transcript.h"

#include <algorithm>

namespace rr {

// Printable ASCII is its own glyph in every character set: the lines go
// out as they are, a line feed after each but the last.
void Transcript::text(std::span<const AsciiText> lines) {
  std::size_t size = lines.size() - 1;
  for (const AsciiText line : lines) size += line.size();
  const std::size_t at = pending_.size();
  pending_.resize(at + size);
  char* out = pending_.data() + at;
  for (const AsciiText line : lines.first(lines.size() - 1)) {
    out = std::copy_n(line.data(), line.size(), out);
    *out++ = '\n';
  }
  const AsciiText last = lines.back();
  std::copy_n(last.data(), last.size(), out);
  if (lines.size() > 1) beginLine(pending_.size() - last.size());
  if (!last.empty()) lineStarted_ = true;
  lineGlyphs_ += static_cast<int>(last.size());
}

void Transcript::glyphs(std::string_view bytes) {
  const std::size_t at = pending_.size();
  pending_.resize(at + bytes.size() * TerminalGlyphs::kLongestGlyph);
  char* out = pending_.data() + at;
  for (const char byte : bytes) out = glyphs_.spell(static_cast<std::uint8_t>(byte), out);
  pending_.resize(static_cast<std::size_t>(out - pending_.data()));
  lineStarted_ = true;
  lineGlyphs_ += static_cast<int>(bytes.size());
}

// A new line starts at `from` of the pending bytes: an erasure reaches
// nothing before it.
void Transcript::beginLine(std::size_t from) {
  editableFrom_ = from;
  lineStarted_ = false;
  lineGlyphs_ = 0;
}

// A clear ends a page: the page goes out now, so that a batch run that
// never waits for a key (its piped answers used up) and is then killed
// still leaves its transcript behind, up to the last screen begun.
void Transcript::cleared() {
  pending_ += '\f';
  beginLine(pending_.size());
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
  if (lineStarted_) {
    pending_ += '\n';
    beginLine(pending_.size());
  }
  flush();
}

void Transcript::flush() {
  editableFrom_ = 0;
  if (pending_.empty()) return;
  out_.write(pending_);
  pending_.clear();
}

}  // namespace rr
