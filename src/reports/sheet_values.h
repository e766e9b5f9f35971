// The values that a pilot's stats sheet shows, each from one function
// here: the sheet writes them in its sentences, the roster's data export
// writes them bare, so that the two never disagree.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "reports/reports.h"
#include "tables/reference_tables.h"

namespace rr {

// A number of the roster that the tables name.
struct NamedValue {
  // The number the entry is looked up by; none for an aerodrome when the
  // squadron or the month lies outside the grid.
  std::optional<int> number;
  // The tables' entry; none outside the table.
  std::optional<std::string_view> entry;

  // As the sheet shows it: "?" where the tables hold no entry.
  std::string_view shown() const { return entry.value_or(kUnknownText); }
};

NamedValue rankOf(const PilotView& v);
NamedValue statusOf(const PilotView& v);
// The aircraft's entry is the rest of the sheet's phrase after its "a":
// " Sopwith Camel", "n Airco DH-2", "s assigned".
NamedValue aircraftOf(const PilotView& v);
NamedValue squadronOf(const PilotView& v);
NamedValue aerodromeOf(const PilotView& v);
NamedValue joinedOf(const PilotView& v);
NamedValue lastMissionOf(const PilotView& v);

// The missions with French units, for a pilot off the German side only.
std::optional<int> frenchUnitMissions(const Pilot& pilot);
int friendlyAircraftDowned(const Pilot& pilot);
int boardsOfInquiry(const Pilot& pilot);

struct Decoration {
  std::string_view award;
  std::optional<int> bars;  // for the awards that the sheet gives a bars column
};

// The decorations the sheet lists, in its order, each as its bytes are
// read: an Allied pilot's in table order, none without entry 1 and entry 6
// only after entry 5; any other pilot's where the byte is exactly 1.
void forEachDecoration(const Pilot& pilot, const std::function<void(const Decoration&)>& visit);
// The enemy aces the pilot has killed, by name, in table order, each
// handed on as soon as its byte is read: a byte missing from a short
// record ends the run after the aces before it. An Allied pilot is matched
// against the German aces, any other against the Allied ones; the bytes of
// the pilot's own side's aces are never read.
void forEachKilledAce(const Pilot& pilot, const std::function<void(std::string_view)>& visit);

}  // namespace rr
