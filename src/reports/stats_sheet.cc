#include "reports/reports.h"

#include <optional>

#include "formats/number_mask.h"
#include "reports/sheet_values.h"
#include "reports/write_line.h"

namespace rr {
namespace {

// The words that put the aircraft in the present for a pilot still flying.
struct TensePair {
  std::string_view adjective;
  std::string_view verb;
};

TensePair tensePair(const PilotView& v) {
  if (v.status == 0) return {"current ", "is "};
  return {"last ", "was "};
}

// The French-units text, for a pilot off the German side only.
std::optional<std::string> frenchUnitsText(const Pilot& pilot) {
  const std::optional<int> missions = frenchUnitMissions(pilot);
  if (!missions) return std::nullopt;
  if (*missions == 0) return "NONE";
  return " " + std::to_string(*missions);
}

void writeVictoryHeadings(Channel& out) {
  out.writeText("A/C");
  out.moveToColumn(10);
  out.writeText("BALLOONS");
  out.moveToColumn(20);
  out.writeText("ZEPPS");
  out.moveToColumn(30);
  out.writeText("TOTAL");
  out.endLine();
}

void writeVictoryCounts(Channel& out, int aircraft, int balloons, int zeppelins, int total) {
  out.writeText(formatMask("###", aircraft));
  out.moveToColumn(12);
  out.writeText(formatMask("###", balloons));
  out.moveToColumn(20);
  out.writeText(formatMask("###", zeppelins));
  out.moveToColumn(31);
  out.writeText(formatMask("###", total));
  out.endLine();
}

void writeServiceLines(const PilotView& v, Channel& out) {
  out.writeText("Stats for the pilot ");
  out.writeText(rankOf(v).shown());
  out.writeText(" ");
  writeLine(out, v.pilotName);

  out.writeText("flying with ");
  out.writeText(squadronOf(v).shown());
  out.writeText(" since ");
  out.writeText(joinedOf(v).shown());
  out.writeText(" and stationed at ");
  out.writeText(aerodromeOf(v).shown());
  writeLine(out, ".");

  const TensePair tense = tensePair(v);
  out.writeText("This pilot's ");
  out.writeText(tense.adjective);
  out.writeText("aircraft ");
  out.writeText(tense.verb);
  out.writeText("a");
  out.writeText(aircraftOf(v).shown());
  writeLine(out, ".");

  out.writeText("Status: ");
  out.writeText(statusOf(v).shown());
  out.moveToColumn(30);
  out.writeText("Missions Flown: ");
  out.writeNumber(v.missionCount);
  out.endLine();

  out.writeText("Last Mission Flown in ");
  writeLine(out, lastMissionOf(v).shown());
  out.writeText("Points Awarded: ");
  out.writeNumber(v.points);
  out.endLine();
}

void writeVictoryLines(const PilotView& v, Channel& out) {
  writeLine(out, "Unit Victories ------------");
  writeVictoryHeadings(out);
  writeVictoryCounts(out, v.unitAircraft, v.unitBalloons, v.unitZeppelins, v.unitTotal);
  out.writeText("Unit Losses = ");
  out.writeNumber(v.unitLosses);
  out.endLine();
  out.writeText("KILL/LOSS RATIO = ");
  writeLine(out, formatMask("##.####", v.killLossRatio));
  out.endLine();

  writeLine(out, "Personal Victories ----------");
  writeVictoryHeadings(out);
  writeVictoryCounts(out, v.personalAircraft, v.personalBalloons, v.personalZeppelins, v.personalTotal);
  out.writeText("Average points per mission = ");
  writeLine(out, formatMask("###.###", v.pointsPerMission));
  out.writeText("Average number of victories per mission = ");
  writeLine(out, formatMask("#.###", v.victoriesPerMission));
}

// The seventeen body lines, shared by the screen summary and the stats sheet.
void writeBody(const PilotView& v, Channel& out) {
  writeServiceLines(v, out);
  writeVictoryLines(v, out);
}

void writeFrenchUnitsLine(const std::optional<std::string>& text, Channel& out) {
  if (!text) return;
  out.writeText("Number of missions flown with French units is ");
  writeLine(out, *text);
}

}  // namespace

void showScreenSummary(const Pilot& pilot, Channel& screen) {
  const std::optional<std::string> french = frenchUnitsText(pilot);
  writeBody(pilot.view, screen);
  screen.endLine();
  writeFrenchUnitsLine(french, screen);
}

void writeStatsSheet(const Pilot& pilot, Channel& out, Channel& screen) {
  const std::optional<std::string> french = frenchUnitsText(pilot);
  writeBody(pilot.view, out);
  writeDecorations(pilot, out, screen);
  writeEnemyAces(pilot, out);
  writeFriendlyFireLines(pilot, out);
  writeFrenchUnitsLine(french, out);
  out.writeFormFeed();
  out.endLine();
}

void writeFriendlyFireLines(const Pilot& pilot, Channel& out) {
  out.endLine();
  out.writeText("Number of friendly A/C shot down is ");
  out.writeNumber(friendlyAircraftDowned(pilot));
  out.endLine();
  out.writeText("Number of Board(s) of Inquiry faced is ");
  out.writeNumber(boardsOfInquiry(pilot));
  out.endLine();
}

}  // namespace rr
