#include "reports/reports.h"

#include "reports/write_line.h"
#include "tables/reference_tables.h"

namespace rr {
namespace {

constexpr int kBarsColumn = 30;

std::uint8_t decorationByte(const Pilot& pilot, int position) {
  return pilot.record.at(position, kAtDecorationsByte);
}

void writeWithBars(Channel& out, int entry, int bars) {
  out.writeText(AlliedDecorations[entry]);
  out.moveToColumn(kBarsColumn);
  writeLine(out, barText(bars));
}

// German decorations: position 42 + k - 1 holds entry k when it is exactly 1.
void writeGermanList(const Pilot& pilot, Channel& out) {
  writeLine(out, "AWARD___________________");
  for (int entry = GermanDecorations.first; entry <= GermanDecorations.last; ++entry) {
    if (decorationByte(pilot, 41 + entry) == 1) writeLine(out, GermanDecorations[entry]);
  }
}

// Allied decorations, in table order; any non-zero byte means held. Without
// entry 1 nothing is listed, and without entry 5 entry 6 is not shown.
void writeAlliedList(const Pilot& pilot, Channel& out) {
  if (decorationByte(pilot, 42) == 0) return;
  out.writeText("AWARD__________________");
  out.moveToColumn(kBarsColumn);
  writeLine(out, "BARS");
  writeWithBars(out, 1, decorationByte(pilot, 48));
  if (decorationByte(pilot, 44) != 0) writeWithBars(out, 2, decorationByte(pilot, 50));
  if (decorationByte(pilot, 46) != 0) writeLine(out, AlliedDecorations[3]);
  if (decorationByte(pilot, 47) != 0) writeLine(out, AlliedDecorations[4]);
  if (decorationByte(pilot, 45) == 0) return;
  writeLine(out, AlliedDecorations[5]);
  if (decorationByte(pilot, 49) != 0) writeWithBars(out, 6, decorationByte(pilot, 43));
}

}  // namespace

std::string barText(int bars) {
  if (bars <= BarTexts.last) return std::string(BarTexts[bars]);
  return "  " + std::to_string(bars);
}

void writeDecorations(const Pilot& pilot, Channel& out, Channel& screen) {
  out.endLine();
  screen.endLine();
  writeLine(out, "Decorations:");
  if (pilot.view.side == kSideAllied) {
    writeAlliedList(pilot, out);
  } else {
    writeGermanList(pilot, out);
  }
}

}  // namespace rr
