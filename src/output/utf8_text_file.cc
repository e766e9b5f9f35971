#include "output/utf8_text_file.h"

namespace rr {
namespace {

constexpr std::string_view kCrLf = "\r\n";

// `text` with every CR LF as `lineEnd`, into `out`.
void setLineEnds(std::string_view text, std::string_view lineEnd, std::string& out) {
  for (std::size_t at = text.find(kCrLf); at != std::string_view::npos; at = text.find(kCrLf)) {
    out.append(text.substr(0, at)).append(lineEnd);
    text.remove_prefix(at + kCrLf.size());
  }
  out.append(text);
}

}  // namespace

void Utf8TextFile::append(std::string_view bytes) {
  printed_.clear();
  for (const char byte : bytes) text_.add(static_cast<std::uint8_t>(byte), printed_);
  write();
}

void Utf8TextFile::appendLayout(std::string_view bytes) {
  printed_.clear();
  for (const char byte : bytes) text_.addLayout(static_cast<std::uint8_t>(byte), printed_);
  write();
}

// The printed text, its line ends the system's: only the report's own line
// ends are CR LF there.
void Utf8TextFile::write() {
  if (printed_.empty()) return;
  out_.clear();
  setLineEnds(printed_, lineEnd_, out_);
  file_->append(out_);
}

void Utf8TextFile::close() {
  text_.finish();
  file_->close();
}

}  // namespace rr
