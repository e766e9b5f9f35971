#include "reports/reports.h"

#include "reports/write_line.h"
#include "tables/reference_tables.h"

namespace rr {
namespace {

constexpr int kBarsColumn = 30;

std::uint8_t decorationByte(const Pilot& pilot, int position) {
  return pilot.record.at(position, kAtDecorationsByte);
}

bool alliedHeld(const Pilot& pilot, int entry) {
  return decorationByte(pilot, record::kAlliedDecorationHeld[entry]) != 0;
}

void writeWithBars(const Pilot& pilot, Channel& out, int entry) {
  out.writeText(AlliedDecorations[entry]);
  out.moveToColumn(kBarsColumn);
  writeLine(out, barText(decorationByte(pilot, record::kAlliedDecorationBars[entry])));
}

void writeGermanList(const Pilot& pilot, Channel& out) {
  writeLine(out, "AWARD___________________");
  for (int entry = GermanDecorations.first; entry <= GermanDecorations.last; ++entry) {
    if (decorationByte(pilot, record::germanDecorationHeld(entry)) == 1)
      writeLine(out, GermanDecorations[entry]);
  }
}

// Allied decorations, in table order; any non-zero byte means held. Without
// entry 1 nothing is listed, and without entry 5 entry 6 is not shown. The
// bytes are read in the order the entries are listed.
void writeAlliedList(const Pilot& pilot, Channel& out) {
  if (!alliedHeld(pilot, 1)) return;
  out.writeText("AWARD__________________");
  out.moveToColumn(kBarsColumn);
  writeLine(out, "BARS");
  writeWithBars(pilot, out, 1);
  if (alliedHeld(pilot, 2)) writeWithBars(pilot, out, 2);
  if (alliedHeld(pilot, 3)) writeLine(out, AlliedDecorations[3]);
  if (alliedHeld(pilot, 4)) writeLine(out, AlliedDecorations[4]);
  if (!alliedHeld(pilot, 5)) return;
  writeLine(out, AlliedDecorations[5]);
  if (alliedHeld(pilot, 6)) writeWithBars(pilot, out, 6);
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
