/*
 * Writes a pilot's figures as sentences and small tables, to the screen as a summary or to another
 * channel as the long sheet. Both go through the same body, so a change to a body line shows in
 * both places. The body works from the decoded view alone, while the blocks after it also need the
 * record. Text moves strictly left to right on a line: pieces are written, the channel is moved to
 * the next column, and an end of line closes it.
 */
#include "reports/reports.h"

#include <optional>

#include "reports/sheet_values.h"
#include "reports/table_text.h"
#include "reports/write_line.h"

namespace rr {
namespace {

// The words that put the aircraft in the present for a pilot still flying.
struct TensePair {
  AsciiText adjective;
  AsciiText verb;
};

// Status 0 is the one value that gives the present tense; retired, dead and all other statuses
// give "last" and "was".
TensePair tensePair(const PilotView& v) {
  if (v.status == 0) return {"current ", "is "};
  return {"last ", "was "};
}

// The French-units text, for a pilot off the German side only: "NONE" or
// the count after a blank.
std::optional<std::string> frenchUnitsText(const Pilot& pilot) {
  const std::optional<int> missions = frenchUnitMissions(pilot);
  if (!missions) return std::nullopt;
  // The count brings its own blank and "NONE" does not, so after the sentence's "is " a count of 3
  // stands behind two blanks and "NONE" behind one.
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

// The columns go with those of writeVictoryHeadings but are not equal to them: balloons start at
// 12 under a heading at 10, and the total at 31 under one at 30. Move a heading and its count
// together.
void writeVictoryCounts(Channel& out, int aircraft, int balloons, int zeppelins, int total) {
  out.writeMasked("###", aircraft);
  out.moveToColumn(12);
  out.writeMasked("###", balloons);
  out.moveToColumn(20);
  out.writeMasked("###", zeppelins);
  out.moveToColumn(31);
  out.writeMasked("###", total);
  out.endLine();
}

// Writes the first six of the body's seventeen lines. Names from the tables go out as the
// program's own text; the pilot's name comes from the roster file, so it takes the channel's
// roster path instead.
void writeServiceLines(const PilotView& v, Channel& out) {
  out.writeText("Stats for the pilot ");
  out.writeText(tableText(rankOf(v).shown()));
  out.writeText(" ");
  out.writeRosterText(v.pilotName);
  out.endLine();

  out.writeText("flying with ");
  out.writeText(tableText(squadronOf(v).shown()));
  out.writeText(" since ");
  out.writeText(tableText(joinedOf(v).shown()));
  out.writeText(" and stationed at ");
  out.writeText(tableText(aerodromeOf(v).shown()));
  writeLine(out, ".");

  const TensePair tense = tensePair(v);
  out.writeText("This pilot's ");
  out.writeText(tense.adjective);
  out.writeText("aircraft ");
  out.writeText(tense.verb);
  // No blank follows the "a", because the table entry completes the word: " Sopwith Camel" gives
  // "a Sopwith Camel" and "n Airco DH-2" gives "an Airco DH-2".
  out.writeText("a");
  out.writeText(tableText(aircraftOf(v).shown()));
  writeLine(out, ".");

  out.writeText("Status: ");
  out.writeText(tableText(statusOf(v).shown()));
  out.moveToColumn(30);
  out.writeText("Missions Flown: ");
  out.writeNumber(v.missionCount);
  out.endLine();

  out.writeText("Last Mission Flown in ");
  writeLine(out, tableText(lastMissionOf(v).shown()));
  out.writeText("Points Awarded: ");
  out.writeNumber(v.points);
  out.endLine();
}

// Writes the other eleven body lines, counting the empty one between the unit's block and the
// pilot's own.
void writeVictoryLines(const PilotView& v, Channel& out) {
  writeLine(out, "Unit Victories ------------");
  writeVictoryHeadings(out);
  writeVictoryCounts(out, v.unitAircraft, v.unitBalloons, v.unitZeppelins, v.unitTotal);
  out.writeText("Unit Losses = ");
  out.writeNumber(v.unitLosses);
  out.endLine();
  out.writeText("KILL/LOSS RATIO = ");
  // A unit without losses has the fixed ratio 99 from decodePilot, so no division by zero reaches
  // this line.
  out.writeMasked("##.####", v.killLossRatio);
  out.endLine();
  out.endLine();

  writeLine(out, "Personal Victories ----------");
  writeVictoryHeadings(out);
  writeVictoryCounts(out, v.personalAircraft, v.personalBalloons, v.personalZeppelins, v.personalTotal);
  out.writeText("Average points per mission = ");
  out.writeMasked("###.###", v.pointsPerMission);
  out.endLine();
  out.writeText("Average number of victories per mission = ");
  out.writeMasked("#.###", v.victoriesPerMission);
  out.endLine();
}

// The seventeen body lines, shared by the screen summary and the stats sheet.
void writeBody(const PilotView& v, Channel& out) {
  writeServiceLines(v, out);
  writeVictoryLines(v, out);
}

void writeFrenchUnitsLine(const std::optional<std::string>& text, Channel& out) {
  if (!text) return;
  out.writeText("Number of missions flown with French units is ");
  // Vouching holds because frenchUnitsText makes nothing but "NONE" or a blank and decimal digits.
  writeLine(out, AsciiText::vouched(*text));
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
  // This block takes both channels because it also ends a line on the screen; the blocks after it
  // write to `out` alone.
  writeDecorations(pilot, out, screen);
  writeEnemyAces(pilot, out);
  writeFriendlyFireLines(pilot, out);
  writeFrenchUnitsLine(french, out);
  out.writeFormFeed();
  out.endLine();
}

// Both counts are written even when they are 0, unlike the enemy aces block, which leaves out its
// heading when there is nothing to list.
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
