// Text from outside the program (a typed file name, a folder's name, the
// system's or the print service's words) made fit for a terminal: it never
// reaches one as a control code.
#pragma once

#include <string>
#include <string_view>

namespace rr {

// The text with every control character (C0, DEL, C1), and every byte that
// is not part of well-formed UTF-8, replaced by "?". Printable ASCII and
// printable UTF-8 characters (a folder named "Jürgen") pass unchanged.
std::string printableText(std::string_view text);

}  // namespace rr
