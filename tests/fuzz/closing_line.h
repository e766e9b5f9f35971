// What a closing line on standard error must be, whatever the printer, the
// print service or the file system said: one line, well-formed UTF-8, no
// control character (C0, DEL, C1) but the line end, and no format character
// or separator that could turn the terminal's text around or break it
// (U+202E, U+2028, a zero-width joiner).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

namespace rr::fuzz {

// Unicode's format characters (Cf) and the line and paragraph separators.
inline bool isFormatOrSeparator(std::uint32_t code) {
  struct Range {
    std::uint32_t first;
    std::uint32_t last;
  };
  // clang-format off
  static constexpr Range kRanges[] = {
      {0xAD, 0xAD},       {0x600, 0x605},     {0x61C, 0x61C},     {0x6DD, 0x6DD},
      {0x70F, 0x70F},     {0x890, 0x891},     {0x8E2, 0x8E2},     {0x180E, 0x180E},
      {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
      {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
      {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
      {0xE0020, 0xE007F},
  };
  // clang-format on
  for (const Range& range : kRanges) {
    if (code >= range.first && code <= range.last) return true;
  }
  return false;
}

// The UTF-8 character at `at` (its code and length), or length 0 when the
// bytes there are not one well-formed character.
inline std::pair<std::uint32_t, std::size_t> utf8At(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1};
  const std::size_t length = lead >= 0xF5 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || at + length > text.size()) return {0, 0};
  std::uint32_t code = lead & (0x7FU >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[at + i]);
    if ((byte & 0xC0) != 0x80) return {0, 0};
    code = code << 6 | (byte & 0x3FU);
  }
  const std::uint32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {0, 0};
  return {code, length};
}

// What is wrong with the closing text `text`; empty when it is one clean line.
inline std::string closingLineProblem(std::string_view text) {
  if (text.empty() || text.back() != '\n') return "the closing text is not one whole line";
  const std::string_view line = text.substr(0, text.size() - 1);
  for (std::size_t at = 0; at < line.size();) {
    const auto [code, length] = utf8At(line, at);
    if (length == 0) return "a byte that is not well-formed UTF-8 at " + std::to_string(at);
    if (code < 0x20 || (code >= 0x7F && code < 0xA0)) {
      return "control character " + std::to_string(code) + " at " + std::to_string(at);
    }
    if (isFormatOrSeparator(code)) {
      char name[16];
      std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
      return "format character or separator " + std::string(name) + " at " + std::to_string(at);
    }
    at += length;
  }
  return {};
}

}  // namespace rr::fuzz
