/*
 * Pairs numbers from the decoded view with their table entries, and reads the values that the view
 * does not carry straight from the record. The decoration and ace walks call `visit` between
 * reads, so a caller may already have written some entries when a missing byte ends the run. A
 * view decoded from the same record means that positions up to 98 were present, which leaves the
 * ace bytes, from 100 on, as the ones that can be missing here.
 */
#include "reports/sheet_values.h"

namespace rr {
namespace {

std::uint8_t decorationByte(const Pilot& pilot, int position) {
  return pilot.record.at(position, kAtDecorationsByte);
}

bool alliedHeld(const Pilot& pilot, int entry) {
  return decorationByte(pilot, record::kAlliedDecorationHeld[entry]) != 0;
}

Decoration alliedDecoration(const Pilot& pilot, int entry) {
  // Positions count from 1, so 0 is free to mean an award without a bars column. Entry 1 counts
  // its bars in byte 48; entry 3 has 0 here and gets none, which is not the same as a count of 0.
  const int barsPosition = record::kAlliedDecorationBars[entry];
  if (barsPosition == 0) return {AlliedDecorations[entry], std::nullopt};
  return {AlliedDecorations[entry], decorationByte(pilot, barsPosition)};
}

// Without entry 1 nothing is listed, and without entry 5 entry 6 is not
// shown. The bytes are read in the order the entries are listed.
void forEachAlliedDecoration(const Pilot& pilot, const std::function<void(const Decoration&)>& visit) {
  if (!alliedHeld(pilot, 1)) return;
  visit(alliedDecoration(pilot, 1));
  for (const int entry : {2, 3, 4}) {
    if (alliedHeld(pilot, entry)) visit(alliedDecoration(pilot, entry));
  }
  // Byte 45 decides for both last entries: when it is 0 the walk ends, and byte 49 is not looked
  // at even if it is set.
  if (!alliedHeld(pilot, 5)) return;
  visit(alliedDecoration(pilot, 5));
  if (alliedHeld(pilot, 6)) visit(alliedDecoration(pilot, 6));
}

template <typename Table, std::size_t N>
void forEachAceOf(const Pilot& pilot, const record::AceRun (&runs)[N], const Table& aces,
                  const std::function<void(std::string_view)>& visit) {
  for (const record::AceRun& run : runs) {
    // The offset within the run is added to the run's first entry: in the German run that starts
    // at byte 119 with entry 9, byte 120 gives 9 + 120 - 119 = entry 10.
    for (int position = run.bytes.position; position <= run.bytes.last(); ++position) {
      if (pilot.record.at(position, kAtEnemyAcesByte) != 0)
        visit(aces[run.firstEntry + position - run.bytes.position]);
    }
  }
}

}  // namespace

NamedValue rankOf(const PilotView& v) { return {v.rank, RankTitles.find(v.side, v.rank)}; }
NamedValue statusOf(const PilotView& v) { return {v.status, StatusWords.find(v.status)}; }
NamedValue aircraftOf(const PilotView& v) { return {v.aircraftType, AircraftNames.find(v.aircraftType)}; }
NamedValue squadronOf(const PilotView& v) { return {v.squadron, SquadronNames.find(v.squadron)}; }
NamedValue joinedOf(const PilotView& v) { return {v.joinedMonth, MonthLabels.find(v.joinedMonth)}; }

NamedValue aerodromeOf(const PilotView& v) {
  const std::optional<int> number =
      v.aerodrome == AerodromeGrid::kOutside ? std::nullopt : std::optional(v.aerodrome);
  return {number, AerodromeNames.find(v.aerodrome)};
}

NamedValue lastMissionOf(const PilotView& v) {
  // Number and entry can differ by design of the label month: a retired pilot whose stored month
  // is 35 gives number 35 with the label of month 36.
  return {v.lastMissionMonth, MonthLabels.find(v.lastMissionLabelMonth)};
}

std::optional<int> frenchUnitMissions(const Pilot& pilot) {
  if (pilot.view.side == kSideGerman) return std::nullopt;
  return pilot.record.number(record::kFrenchUnitMissions, kAtStatsSheetByte);
}

int friendlyAircraftDowned(const Pilot& pilot) {
  return pilot.record.number(record::kFriendlyAircraftDowned, kAtStatsSheetByte);
}

int boardsOfInquiry(const Pilot& pilot) {
  return pilot.record.number(record::kBoardsOfInquiry, kAtStatsSheetByte);
}

void forEachDecoration(const Pilot& pilot, const std::function<void(const Decoration&)>& visit) {
  if (pilot.view.side == kSideAllied) {
    forEachAlliedDecoration(pilot, visit);
    return;
  }
  // Each side but the Allied one comes here. A byte of 2 does not count as held, whereas the
  // Allied test takes any value but 0.
  for (int entry = GermanDecorations.first; entry <= GermanDecorations.last; ++entry) {
    if (decorationByte(pilot, record::germanDecorationHeld(entry)) == 1)
      visit({GermanDecorations[entry], std::nullopt});
  }
}

void forEachKilledAce(const Pilot& pilot, const std::function<void(std::string_view)>& visit) {
  if (pilot.view.side == kSideAllied) {
    forEachAceOf(pilot, record::kGermanAceRuns, GermanAces, visit);
  } else {
    forEachAceOf(pilot, record::kAlliedAceRuns, AlliedAces, visit);
  }
}

}  // namespace rr
