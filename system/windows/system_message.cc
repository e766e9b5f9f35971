#include "windows/system_message.h"

#include <windows.h>

#include "windows/wide_text.h"

namespace rr {

std::string systemMessageFor(std::uint32_t lastError) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      lastError, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string message = length > 0 ? narrow(std::wstring_view(text, length)) : std::string();
  if (text) LocalFree(text);
  // Makes it one line: line breaks inside become blanks, and the end is cut.
  for (char& c : message) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  while (!message.empty() && (message.back() == ' ' || message.back() == '.')) message.pop_back();
  if (message.empty()) return "Windows error " + std::to_string(lastError);
  return message;
}

}  // namespace rr
