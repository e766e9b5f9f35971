// The reports: the stats sheet with its screen summary and its blocks, and
// the short one-line-per-pilot report.
#pragma once

#include <string>

#include "output/channel.h"
#include "roster/pilot_record.h"

namespace rr {

// The pilot being reported: his record's bytes and the view decoded from it.
struct Pilot {
  const PilotRecord& record;
  const PilotView& view;
};

// The seventeen body lines, an empty line and, off the German side, the
// French-units line, on the screen.
void showScreenSummary(const Pilot& pilot, Channel& screen);

// The long sheet on the printer or in the file: body, decorations, enemy
// aces, friendly fire, French units, then a form feed and an end of line.
// `screen` gets the one end of line that the decorations block puts there.
void writeStatsSheet(const Pilot& pilot, Channel& out, Channel& screen);

void writeDecorations(const Pilot& pilot, Channel& out, Channel& screen);
// Nothing at all for a pilot who has killed none of the enemy aces.
void writeEnemyAces(const Pilot& pilot, Channel& out);
void writeFriendlyFireLines(const Pilot& pilot, Channel& out);

// The short report writes its heading before its first line of the run only.
struct ShortReportHeaderMark {
  bool written = false;
};

void writeShortReport(const PilotView& view, Channel& out, ShortReportHeaderMark& header);

// The bars column's text for a bar count: "NONE", "  1" to "  3"; a larger
// count in the same pattern, "  4", "  17".
std::string barText(int bars);

}  // namespace rr
