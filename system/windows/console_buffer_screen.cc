/*
 * Copies the model's cells into the visible part of the console buffer, in the colours the buffer
 * has at that moment. present() and finish() differ only in where they leave the cursor; both go
 * through draw(), which asks for the window afresh each time, so a scroll or resize between
 * refreshes needs no notice. Bells are only counted as they come, and stay counted until a draw
 * finds a window.
 */
#include "windows/console_buffer_screen.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <vector>

#include "console/cp437.h"
#include "console/screen_model.h"

namespace rr {
namespace {

constexpr DWORD kBellHertz = 800;
constexpr DWORD kBellMs = 120;

}  // namespace

char16_t cp437Unit(std::uint8_t byte) {
  const std::string_view glyph = cp437Glyph(byte);
  const auto unit = [&](std::size_t i) { return static_cast<unsigned>(static_cast<std::uint8_t>(glyph[i])); };
  if (glyph.size() == 1) return static_cast<char16_t>(unit(0));
  if (glyph.size() == 2) return static_cast<char16_t>(((unit(0) & 0x1FU) << 6) | (unit(1) & 0x3FU));
  // The glyph is UTF-8, taken apart by its length: E2 96 88 gives 0x2000 + 0x580 + 0x8 = 0x2588.
  return static_cast<char16_t>(((unit(0) & 0x0FU) << 12) | ((unit(1) & 0x3FU) << 6) | (unit(2) & 0x3FU));
}

void ConsoleBufferScreen::present(const ScreenModel& model) {
  draw(model, model.cursorRow(), model.cursorColumn());
}

void ConsoleBufferScreen::finish(const ScreenModel& model) { draw(model, model.lineAfterText(), 0); }

bool ConsoleBufferScreen::draw(const ScreenModel& model, int cursorRow, int cursorColumn) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(handle_, &info)) return false;
  const SMALL_RECT window = info.srWindow;
  // The window's edges are inclusive: Top 0 and Bottom 24 make 25 rows.
  const int rows = std::min(ScreenModel::kRows, window.Bottom - window.Top + 1);
  const int columns = std::min(ScreenModel::kColumns, window.Right - window.Left + 1);
  if (rows <= 0 || columns <= 0) return false;

  std::vector<CHAR_INFO> cells(static_cast<std::size_t>(rows * columns));
  auto next = cells.begin();  // row by row, as the console lays out a rectangle
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      CHAR_INFO& cell = *next++;
      cell.Char.UnicodeChar = static_cast<WCHAR>(cp437Unit(model.cell(row, column)));
      cell.Attributes = info.wAttributes;
    }
  }
  SMALL_RECT target{window.Left, window.Top, static_cast<SHORT>(window.Left + columns - 1),
                    static_cast<SHORT>(window.Top + rows - 1)};
  WriteConsoleOutputW(handle_, cells.data(), COORD{static_cast<SHORT>(columns), static_cast<SHORT>(rows)},
                      COORD{0, 0}, &target);
  // A cursor below or beside a small window stays at its edge: row 24 in a window of 20 rows
  // becomes row 19.
  const int row = std::min(cursorRow, rows - 1);
  const int column = std::min(cursorColumn, columns - 1);
  SetConsoleCursorPosition(
      handle_, COORD{static_cast<SHORT>(window.Left + column), static_cast<SHORT>(window.Top + row)});
  // Beep() returns only when its tone is over, so the picture goes up first.
  for (; bells_ > 0; --bells_) Beep(kBellHertz, kBellMs);
  return true;
}

}  // namespace rr
