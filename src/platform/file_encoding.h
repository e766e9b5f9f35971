// How the output file's text is written: the code page's bytes as the
// printer gets them, or UTF-8 text for today's editors.
#pragma once

namespace rr {

enum class FileEncoding {
  CodePage,  // byte-exact: the roster's bytes, CR LF, a form feed after each stats sheet
  Utf8,      // each byte as the glyph the screen shows, the system's own line ends
};

}  // namespace rr
