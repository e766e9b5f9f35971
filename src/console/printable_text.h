// Text from outside the program (a typed file name, a folder's name, the
// system's or the print service's words) made fit for a terminal: it never
// reaches one as a control code.
#pragma once

#include <string>
#include <string_view>

#include "platform/text_charset.h"

namespace rr {

// The text with every character that does not show as text (a control, a
// format control, a line or paragraph separator: showsAsText), and every
// byte that is not part of well-formed UTF-8, replaced by one "?".
// Printable ASCII and the other characters of UTF-8 (a folder named
// "Jürgen") pass unchanged; in ASCII, every character beyond it is a "?".
std::string printableText(std::string_view text, TextCharset charset = TextCharset::Utf8);

}  // namespace rr
