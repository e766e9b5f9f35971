// The display's character set: each byte's glyph in UTF-8.
#pragma once

#include <cstdint>
#include <string_view>

namespace rr {

std::string_view cp437Glyph(std::uint8_t byte);

}  // namespace rr
