/*
 * Feeds bytes to the screen model and turns its rows into text that tests can compare.
 */
#include "support/screen_text.h"

#include <algorithm>

namespace rr::test {

void show(ScreenModel& screen, std::string_view bytes) {
  for (const char byte : bytes) screen.put(static_cast<std::uint8_t>(byte));
}

std::string shownRow(const ScreenModel& screen, int row) {
  std::string text = screen.rowBytes(row);
  std::replace(text.begin(), text.end(), '\0', ' ');
  // NULs are blanks by now, so they are cut too. On an all-blank row the search gives npos, and
  // npos + 1 wraps to 0, which erases everything.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::vector<std::string> shownRows(const ScreenModel& screen) {
  std::vector<std::string> rows;
  rows.reserve(ScreenModel::kRows);
  for (int row = 0; row < ScreenModel::kRows; ++row) rows.push_back(shownRow(screen, row));
  return rows;
}

}  // namespace rr::test
