// Which Unicode characters show as text: a character that a terminal
// would act on or hide (a control, a format control that turns the text's
// direction or joins it, a line or paragraph separator) never passes as one.
// Printable ASCII shows as itself everywhere: on the screen, in every
// terminal's character set and in a printed document.
#pragma once

#include <cstdint>

namespace rr {

// False for the controls (C0, DEL, C1), the format controls (the Unicode
// general category Cf: U+00AD, U+200B-U+200F, U+202A-U+202E, U+2060-U+2064,
// U+2066-U+206F, U+FEFF, ...), the line separator U+2028 and the paragraph
// separator U+2029; true for every other code point.
bool showsAsText(std::uint32_t code);

// True for 32 to 126, the blank to the tilde.
constexpr bool isPrintableAscii(std::uint32_t code) { return code >= 0x20 && code < 0x7F; }

}  // namespace rr
