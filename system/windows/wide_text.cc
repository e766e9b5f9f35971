/*
 * Converts text between bytes and UTF-16, asking Windows first for the size with no output buffer
 * and then filling a string of exactly that size.
 */
#include "windows/wide_text.h"

#include <windows.h>

namespace rr {
namespace {

std::optional<std::wstring> decode(UINT codePage, DWORD flags, std::string_view bytes) {
  // The conversion call fails on a length of zero, so empty input is answered here as empty text
  // and not as undecodable.
  if (bytes.empty()) return std::wstring();
  const int length = static_cast<int>(bytes.size());
  const int wide = MultiByteToWideChar(codePage, flags, bytes.data(), length, nullptr, 0);
  if (wide <= 0) return std::nullopt;
  // The length is passed explicitly, so no terminating NUL is counted: the two UTF-8 bytes C3 A9
  // give one wide character.
  std::wstring text(static_cast<std::size_t>(wide), L'\0');
  MultiByteToWideChar(codePage, flags, bytes.data(), length, text.data(), wide);
  return text;
}

}  // namespace

std::optional<std::wstring> widen(std::string_view bytes) {
  return decode(CP_UTF8, MB_ERR_INVALID_CHARS, bytes);
}

std::string utf8FromAnsiCodePage(std::string_view bytes) {
  return narrow(decode(CP_ACP, 0, bytes).value_or(L""));
}

std::string narrow(std::wstring_view text) {
  if (text.empty()) return {};
  const int length = static_cast<int>(text.size());
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return {};
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), length, bytes.data(), size, nullptr, nullptr);
  return bytes;
}

}  // namespace rr
