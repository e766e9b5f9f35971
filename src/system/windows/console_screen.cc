/*
 * Switches a Windows console to UTF-8 and escape sequences, draws through renderer_ and puts the
 * old settings back. restore acts only after a successful start.
 */
#include "windows/console_screen.h"

#include <windows.h>

namespace rr {

bool ConsoleScreen::start() {
  DWORD mode = 0;
  if (!GetConsoleMode(handle_, &mode)) return false;
  const UINT codePage = GetConsoleOutputCP();
  if (!SetConsoleMode(handle_, mode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING)) return false;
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
  // Set even if the query fails, so that it is not repeated at each present.
  sized_ = true;
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(handle_, &info)) return;
  // The window's edges are inclusive: top 0 and bottom 24 make 25 rows.
  const int rows = info.srWindow.Bottom - info.srWindow.Top + 1;
  const int columns = info.srWindow.Right - info.srWindow.Left + 1;
  if (rows > 0 && columns > 0) renderer_.resize(rows, columns);
}

void ConsoleScreen::restore() {
  if (!started_) return;
  started_ = false;
  // The cursor comes first, while the console still has the mode used for drawing.
  if (renderer_.hasDrawn()) renderer_.restoreCursor();
  SetConsoleOutputCP(savedCodePage_);
  SetConsoleMode(handle_, savedMode_);
}

}  // namespace rr
