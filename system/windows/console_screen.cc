/*
 * Prepares the console for escape sequences, hands the model to the renderer and undoes the
 * preparation at the end. start() keeps its changes only if a probe shows that sequences are
 * obeyed, and restore() acts only after such a start. The renderer learns the window's size before
 * it first draws.
 */
#include "windows/console_screen.h"

#include <windows.h>

#include <string_view>

namespace rr {

namespace {

// Some consoles take the mode but show the sequences as text (Wine's): an
// SGR reset that moves the cursor was not understood. What it wrote is
// blanked again.
bool interpretsSequences(HANDLE console) {
  CONSOLE_SCREEN_BUFFER_INFO before{};
  CONSOLE_SCREEN_BUFFER_INFO after{};
  constexpr std::wstring_view kProbe = L"\x1b[m";
  DWORD written = 0;
  if (!GetConsoleScreenBufferInfo(console, &before) ||
      !WriteConsoleW(console, kProbe.data(), static_cast<DWORD>(kProbe.size()), &written, nullptr) ||
      !GetConsoleScreenBufferInfo(console, &after)) {
    return false;
  }
  if (after.dwCursorPosition.X == before.dwCursorPosition.X &&
      after.dwCursorPosition.Y == before.dwCursorPosition.Y) {
    return true;
  }
  // The probe's own count of written characters says how many cells to blank, from where the
  // cursor stood.
  FillConsoleOutputCharacterW(console, L' ', written, before.dwCursorPosition, &written);
  SetConsoleCursorPosition(console, before.dwCursorPosition);
  return false;
}

}  // namespace

bool ConsoleScreen::start() {
  DWORD mode = 0;
  if (!GetConsoleMode(handle_, &mode)) return false;
  const UINT codePage = GetConsoleOutputCP();
  if (!SetConsoleMode(handle_, mode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING))
    return false;
  if (!interpretsSequences(handle_)) {
    // Whatever draws instead finds the console in its earlier mode; the code page has not been
    // touched yet.
    SetConsoleMode(handle_, mode);
    return false;
  }
  savedMode_ = mode;
  savedCodePage_ = codePage;
  started_ = true;
  SetConsoleOutputCP(CP_UTF8);
  return true;
}

void ConsoleScreen::present(const ScreenModel& model) {
  if (!sized_) querySize();
  renderer_.present(model);
}

void ConsoleScreen::finish(const ScreenModel& model) {
  if (!sized_) querySize();
  renderer_.finish(model);
}

void ConsoleScreen::resized() {
  querySize();
  renderer_.repaintAll();
}

void ConsoleScreen::querySize() {
  // Set even if the query fails, so that a failure is not retried at every refresh; the renderer
  // then keeps the size it has until resized() asks again.
  sized_ = true;
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(handle_, &info)) return;
  const int rows = info.srWindow.Bottom - info.srWindow.Top + 1;
  const int columns = info.srWindow.Right - info.srWindow.Left + 1;
  if (rows > 0 && columns > 0) renderer_.resize(rows, columns);
}

void ConsoleScreen::restore() {
  if (!started_) return;
  started_ = false;
  // The cursor goes first, while the console still interprets the renderer's sequences.
  if (renderer_.hasDrawn()) renderer_.restoreCursor();
  SetConsoleOutputCP(savedCodePage_);
  SetConsoleMode(handle_, savedMode_);
}

}  // namespace rr
