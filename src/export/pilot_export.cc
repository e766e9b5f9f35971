/*
 * Turns one pilot's record into a sequence of calls on an ExportWriter, whichever format that
 * writes. exportPilot() first gathers the decorations and aces into lists, then passes the values
 * one by one through Columns, which supplies the column names by counting. The order of the calls
 * in exportPilot() must therefore match kExportColumns.
 */
#include "export/pilot_export.h"

#include <vector>

#include "console/cp437.h"

namespace rr {
namespace {

// The text of an entry that holds more than blanks.
bool holdsText(std::string_view text) { return text.find_first_not_of(' ') != std::string_view::npos; }

// Hands each value on under the next column's name, so that the values
// cannot stray from the header's order.
class Columns {
 public:
  explicit Columns(ExportWriter& writer) : writer_(writer) {}

  void number(long value) { writer_.addNumber(next(), value); }
  void text(std::string_view value) { writer_.addText(next(), value); }
  void nothing() { writer_.addNothing(next()); }
  void decorations(std::span<const Decoration> values) { writer_.addDecorations(next(), values); }
  void aces(std::span<const std::string_view> values) { writer_.addAces(next(), values); }

  // The entry's text, or its number where the tables hold no text for it.
  void named(const NamedValue& value, std::string_view text) {
    // The entry is tested as well as the text, because the text may be made up: aircraftName()
    // turns an empty string into "a". A blank entry falls through to the number.
    if (value.entry && holdsText(text)) {
      // The parameter hides the method of the same name, hence this->.
      this->text(text);
    } else if (value.number) {
      number(*value.number);
    } else {
      nothing();
    }
  }
  void named(const NamedValue& value) { named(value, value.entry.value_or(std::string_view())); }

 private:
  // Every value takes exactly one name, and a pilot needs as many calls as kExportColumns has
  // entries; one more would read past its end.
  std::string_view next() { return kExportColumns[column_++]; }

  ExportWriter& writer_;
  std::size_t column_ = 0;
};

void exportSide(const PilotView& v, Columns& columns) {
  if (v.side == kSideGerman) {
    columns.text("german");
  } else if (v.side == kSideAllied) {
    columns.text("allied");
  } else {
    // Any other side value is exported as its number, still filling the column.
    columns.number(v.side);
  }
}

}  // namespace

std::string exportedName(std::string_view bytes) {
  std::string kept;
  for (const char byte : bytes) {
    if (byte != '\0') kept.push_back(byte);
  }
  // The NUL bytes are already gone, so blanks that stood before them are now at the end: "Bob", a
  // blank and two NULs give "Bob". For a name of blanks alone the search returns npos, and npos +
  // 1 is 0, so everything is erased.
  kept.erase(kept.find_last_not_of(' ') + 1);
  std::string text;
  for (const char byte : kept) text += cp437Glyph(static_cast<std::uint8_t>(byte));
  return text;
}

std::string aircraftName(std::string_view entry) {
  for (const std::string_view article : {" ", "n "}) {
    if (entry.starts_with(article)) return std::string(entry.substr(article.size()));
  }
  return "a" + std::string(entry);
}

void exportPilot(int slot, const Pilot& pilot, ExportWriter& writer) {
  const PilotView& v = pilot.view;
  std::vector<Decoration> decorations;
  forEachDecoration(pilot, [&](const Decoration& decoration) { decorations.push_back(decoration); });
  std::vector<std::string_view> aces;
  forEachKilledAce(pilot, [&](std::string_view ace) { aces.push_back(ace); });

  writer.beginPilot();
  // A new Columns for each pilot starts the count at the first column again.
  Columns columns(writer);
  columns.number(slot);
  columns.text(exportedName(v.pilotName));
  exportSide(v, columns);
  columns.named(rankOf(v));
  columns.named(statusOf(v));
  const NamedValue aircraft = aircraftOf(v);
  // The string from aircraftName() is a temporary that lives until this statement ends, long
  // enough for the view that named() takes.
  columns.named(aircraft, aircraftName(aircraft.shown()));
  columns.named(squadronOf(v));
  columns.named(aerodromeOf(v));
  columns.named(joinedOf(v));
  columns.named(lastMissionOf(v));
  columns.number(v.missionCount);
  columns.number(v.points);
  columns.number(v.unitAircraft);
  columns.number(v.unitBalloons);
  columns.number(v.unitZeppelins);
  columns.number(v.unitLosses);
  columns.number(v.personalAircraft);
  columns.number(v.personalBalloons);
  columns.number(v.personalZeppelins);
  columns.number(friendlyAircraftDowned(pilot));
  columns.number(boardsOfInquiry(pilot));
  // A count of 0 is exported as 0; only a missing one becomes no value. Both branches use up the
  // column, which keeps the decorations under their own name.
  if (const std::optional<int> french = frenchUnitMissions(pilot)) {
    columns.number(*french);
  } else {
    columns.nothing();
  }
  columns.decorations(decorations);
  columns.aces(aces);
  writer.endPilot();
}

}  // namespace rr
