// The output file as UTF-8 text: the same text that a printer with a
// driver gets (console/printed_text.h), each byte as the glyph the screen
// shows, NUL dropped, no closing form feed, and each CR LF as the system's
// own line end. The channel counts its columns in the code page's bytes
// before this, so the layout is the byte-exact file's. A form feed and the
// line end after it reach the file with what follows them, so that the
// last sheet's are never written.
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

  void append(std::string_view bytes) override;
  // Drops a closing form feed and its line end, then closes the file.
  void close() override;

 private:
  std::unique_ptr<OutputFile> file_;
  std::string lineEnd_;
  PrintedText text_;
  // Kept between appends, so that their room is reused: the printed text,
  // and the same with the system's line ends.
  std::string printed_;
  std::string out_;
};

}  // namespace rr
