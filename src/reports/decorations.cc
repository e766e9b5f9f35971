#include "reports/reports.h"

#include "reports/sheet_values.h"
#include "reports/table_text.h"
#include "reports/write_line.h"

namespace rr {
namespace {

constexpr int kBarsColumn = 30;

void writeDecoration(const Decoration& decoration, Channel& out) {
  out.writeText(tableText(decoration.award));
  if (decoration.bars) {
    out.moveToColumn(kBarsColumn);
    out.writeText(AsciiText::vouched(barText(*decoration.bars)));  // a table's entry or a count
  }
  out.endLine();
}

}  // namespace

std::string barText(int bars) {
  if (bars <= BarTexts.last) return std::string(BarTexts[bars]);
  return "  " + std::to_string(bars);
}

// The German heading stands even over no decoration; the Allied one, with
// its bars column, only over a list, which always starts with entry 1.
void writeDecorations(const Pilot& pilot, Channel& out, Channel& screen) {
  out.endLine();
  screen.endLine();
  writeLine(out, "Decorations:");
  const bool allied = pilot.view.side == kSideAllied;
  if (!allied) writeLine(out, "AWARD___________________");
  bool headed = !allied;
  forEachDecoration(pilot, [&](const Decoration& decoration) {
    if (!headed) {
      out.writeText("AWARD__________________");
      out.moveToColumn(kBarsColumn);
      writeLine(out, "BARS");
      headed = true;
    }
    writeDecoration(decoration, out);
  });
}

}  // namespace rr
