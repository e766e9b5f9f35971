// The screen model as text, for tests that show bytes on it and read its
// rows back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/screen_model.h"

namespace rr::test {

// Puts every byte on the screen, control bytes acting as they do.
void show(ScreenModel& screen, std::string_view bytes);

// A row as the screen shows it: NUL bytes blank (their glyph), trailing
// blanks cut.
std::string shownRow(const ScreenModel& screen, int row);
// All 25 rows so.
std::vector<std::string> shownRows(const ScreenModel& screen);

}  // namespace rr::test
