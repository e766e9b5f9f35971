#include "reports/reports.h"

#include <algorithm>
#include <array>

#include "reports/table_text.h"
#include "roster/record_layout.h"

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

// The name with every NUL byte written as a blank, made where it is
// written: a name holds no more than the record's bytes for it.
void writeName(Channel& out, std::string_view name) {
  std::array<char, record::kPilotName.width> shown{};
  const std::size_t size = std::min(name.size(), shown.size());
  std::replace_copy(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(size), shown.begin(), '\0', ' ');
  out.writeRosterText(std::string_view(shown.data(), size));
}

}  // namespace

void writeShortReport(const PilotView& v, Channel& out, ShortReportHeaderMark& header) {
  if (!header.written) {
    header.written = true;
    writeHeader(out);
  }
  writeName(out, v.pilotName);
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
