#include "windows/handle_stream.h"

#include <windows.h>

#include <algorithm>

#include "windows/console_control.h"
#include "windows/system_message.h"
#include "windows/wide_text.h"
#include "windows/windows_console.h"

namespace rr {
namespace {

// A console takes a long text in pieces; one never ends between the two
// halves of a surrogate pair.
constexpr std::size_t kConsolePiece = 8192;

bool isHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }

}  // namespace

HandleStream::HandleStream(void* handle, bool utf8Text)
    : handle_(handle), console_(utf8Text && isConsole(handle)) {}

int HandleStream::interruptedBy() const { return pendingConsoleSignal(); }

void HandleStream::write(std::string_view bytes) {
  if (console_) {
    if (const std::optional<std::wstring> text = widen(bytes)) {
      writeToConsole(*text);
      return;
    }
  }
  writeBytes(bytes);
}

// A stream that cannot be written (a closed pipe) loses the text and
// remembers why; the run itself goes on, as it would on a screen nobody
// looks at.
void HandleStream::writeBytes(std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    if (!WriteFile(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written == 0) {
      if (failure_.empty()) failure_ = written == 0 ? "nothing written" : systemMessageFor(GetLastError());
      return;
    }
    bytes.remove_prefix(written);
  }
}

void HandleStream::writeToConsole(std::wstring_view text) {
  while (!text.empty()) {
    std::size_t piece = std::min(text.size(), kConsolePiece);
    if (piece < text.size() && isHighSurrogate(text[piece - 1])) --piece;
    DWORD written = 0;
    const bool wrote = WriteConsoleW(handle_, text.data(), static_cast<DWORD>(piece), &written, nullptr) != 0;
    if (!wrote || written == 0) {
      if (failure_.empty()) failure_ = wrote ? "nothing written" : systemMessageFor(GetLastError());
      return;
    }
    text.remove_prefix(written);
  }
}

}  // namespace rr
