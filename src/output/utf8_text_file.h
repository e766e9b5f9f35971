// The output file as UTF-8 text: the same text that a printer with a
// driver gets (console/printed_text.h), each byte of the report's text as
// the glyph the screen shows (a CR, LF or FF of a name too), NUL dropped,
// no closing form feed, and each of the report's own line ends as the
// system's. The channel counts its columns in the code page's bytes before
// this, so the layout is the byte-exact file's. A form feed reaches the
// file with what follows it, so that the last sheet's is never written.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "console/printed_text.h"
#include "platform/file_system.h"

namespace rr {

class Utf8TextFile : public OutputFile {
 public:
  Utf8TextFile(std::unique_ptr<OutputFile> file, std::string_view lineEnd)
      : file_(std::move(file)), lineEnd_(lineEnd) {}

  bool isFile(const std::string& name) override { return file_->isFile(name); }
  void empty() override { file_->empty(); }
  // Appends bytes of the report's text.
  void append(std::string_view bytes) override;
  // Appends the report's own line end or form feed.
  void appendLayout(std::string_view bytes) override;
  // Drops a closing form feed and its line end, then closes the file.
  void close() override;
  std::string path() const override { return file_->path(); }

 private:
  void write();

  std::unique_ptr<OutputFile> file_;
  std::string lineEnd_;
  PrintedText text_;
  // Kept between appends, so that their room is reused: the printed text,
  // and the same with the system's line ends.
  std::string printed_;
  std::string out_;
};

}  // namespace rr
