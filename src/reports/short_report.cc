#include "reports/reports.h"

#include <algorithm>

#include "reports/table_text.h"

namespace rr {
namespace {

struct Column {
  int at;  // the column that the item starts in; 1 for the first
  AsciiText heading;
  AsciiText underline;
};

constexpr Column kColumns[] = {
    {1, "PILOT NAME", "================="},
    {20, "SCORE", "====="},
    {27, "KILLS", "====="},
    {35, "MSNS", "===="},
    {42, "MONTH  ", "========"},
    {52, "RATIO", "====="},
};

void writeHeader(Channel& out) {
  out.endLine();
  for (const auto part : {&Column::heading, &Column::underline}) {
    for (const Column& column : kColumns) {
      if (column.at > 1) out.moveToColumn(column.at);
      out.writeText(column.*part);
    }
    out.endLine();
  }
}

// The name with every NUL byte written as a blank.
std::string printableName(std::string name) {
  std::replace(name.begin(), name.end(), '\0', ' ');
  return name;
}

}  // namespace

void writeShortReport(const PilotView& v, Channel& out, ShortReportHeaderMark& header) {
  if (!header.written) {
    header.written = true;
    writeHeader(out);
  }
  out.writeRosterText(printableName(v.pilotName));
  out.moveToColumn(20);
  out.writeMasked("#####", v.points);
  out.moveToColumn(29);
  out.writeMasked("###", v.personalTotal);
  out.moveToColumn(37);
  out.writeMasked("##", v.missionCount);
  out.moveToColumn(42);
  out.writeText(tableText(v.lastMissionLabel));
  out.moveToColumn(52);
  out.writeMasked("##.##", v.killLossRatio);
  out.endLine();
}

}  // namespace rr
