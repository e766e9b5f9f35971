// Names as the program holds them (bytes, UTF-8 beyond ASCII) turned into
// the UTF-16 that the wide-character Windows API takes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rr {

// None when the bytes are no valid UTF-8.
std::optional<std::wstring> widen(std::string_view bytes);
// UTF-16 to UTF-8, unpaired surrogates as U+FFFD.
std::string narrow(std::wstring_view text);
// Bytes in the ANSI code page (main()'s arguments) as UTF-8.
std::string utf8FromAnsiCodePage(std::string_view bytes);

}  // namespace rr
