#include "sample_roster.h"

#include <algorithm>

#include "roster/record_layout.h"

namespace rr::sample {

PilotBuilder::PilotBuilder() { missions(1); }

PilotBuilder& PilotBuilder::byte(int position, int value) {
  bytes_[static_cast<std::size_t>(position - 1)] = static_cast<std::uint8_t>(value);
  return *this;
}

PilotBuilder& PilotBuilder::word(int lowPosition, int value) {
  const auto bits = static_cast<unsigned>(value) & 0xFFFFU;
  byte(lowPosition, static_cast<int>(bits & 0xFFU));
  return byte(lowPosition + 1, static_cast<int>(bits >> 8));
}

PilotBuilder& PilotBuilder::name(std::string_view name) {
  for (int i = 0; i < record::kPilotName.width; ++i) {
    byte(record::kPilotName.position + i, i < static_cast<int>(name.size())
                                              ? static_cast<unsigned char>(name[static_cast<std::size_t>(i)])
                                              : 0);
  }
  return *this;
}

PilotBuilder& PilotBuilder::side(int v) { return byte(record::kSide.position, v); }
PilotBuilder& PilotBuilder::rank(int v) { return byte(record::kRank.position, v); }
PilotBuilder& PilotBuilder::status(int v) { return byte(record::kStatus.position, v); }
PilotBuilder& PilotBuilder::aircraft(int v) { return byte(record::kAircraftType.position, v); }
PilotBuilder& PilotBuilder::lastMission(int v) { return byte(record::kLastMissionMonth.position, v); }
PilotBuilder& PilotBuilder::missions(int v) { return byte(record::kMissionsFlown.position, v); }
PilotBuilder& PilotBuilder::squadron(int v) { return byte(record::kSquadron.position, v); }
PilotBuilder& PilotBuilder::joined(int v) { return byte(record::kJoinedMonth.position, v); }
PilotBuilder& PilotBuilder::frenchUnitMissions(int v) {
  return byte(record::kFrenchUnitMissions.position, v);
}
PilotBuilder& PilotBuilder::boardsOfInquiry(int v) { return byte(record::kBoardsOfInquiry.position, v); }
PilotBuilder& PilotBuilder::points(int v) { return word(record::kPoints.position, v); }
PilotBuilder& PilotBuilder::friendlyDowned(int v) {
  return byte(record::kFriendlyAircraftDowned.position, v);
}
PilotBuilder& PilotBuilder::unitLosses(int v) { return byte(record::kUnitLosses.position, v); }

PilotBuilder& PilotBuilder::personal(int aircraft, int balloons, int zeppelins) {
  word(record::kPersonalAircraft.position, aircraft);
  byte(record::kPersonalBalloons.position, balloons);
  return byte(record::kPersonalZeppelins.position, zeppelins);
}

PilotBuilder& PilotBuilder::unit(int aircraft, int balloons, int zeppelins) {
  word(record::kUnitAircraft.position, aircraft);
  byte(record::kUnitBalloons.position, balloons);
  return byte(record::kUnitZeppelins.position, zeppelins);
}

std::string rosterBytes(const std::vector<PilotBuilder>& pilots) {
  return rosterBytes(pilots, static_cast<int>(pilots.size()));
}

std::string rosterBytes(const std::vector<PilotBuilder>& pilots, int count) {
  std::string file = {'\0', '\0', static_cast<char>(count), '\0'};
  for (const PilotBuilder& pilot : pilots) file.append(pilot.bytes().begin(), pilot.bytes().end());
  return file;
}

// clang-format off
// Every name is invented. Between them the pilots show both sides, every
// status, all ranks, decorations with bars, ace kills, friendly fire, French
// units, names padded with NUL bytes, and two empty slots.
std::vector<PilotBuilder> samplePilots() {
  std::vector<PilotBuilder> pilots;
  // An Allied captain still flying, decorated with bars, with ace kills.
  pilots.push_back(PilotBuilder().name("Arthur Pemberley").side(1).rank(2).status(0).aircraft(7)
                       .squadron(25).joined(18).lastMission(30).missions(112).points(9840)
                       .personal(31, 4, 0).unit(212, 19, 1).unitLosses(27).friendlyDowned(1)
                       .boardsOfInquiry(1).frenchUnitMissions(0)
                       .byte(42, 1).byte(48, 2).byte(44, 1).byte(50, 1).byte(46, 1).byte(45, 1)
                       .byte(49, 1).byte(43, 3).byte(100, 1).byte(105, 1).byte(120, 1));
  // A German lieutenant without decorations or kills.
  pilots.push_back(PilotBuilder().name("Kurt Haselbach").side(0).rank(0).status(0).aircraft(18)
                       .squadron(17).joined(14).lastMission(16).missions(9).points(120)
                       .personal(0, 0, 0).unit(14, 2, 0).unitLosses(3));
  // An empty slot: no missions flown.
  pilots.push_back(PilotBuilder().name("Otto Leer").side(0).missions(0));
  // A German Hauptman, dead, with several decorations and Allied aces shot down.
  pilots.push_back(PilotBuilder().name("Egon Brandtner").side(0).rank(3).status(3).aircraft(22)
                       .squadron(33).joined(20).lastMission(33).missions(187).points(23750)
                       .personal(44, 6, 1).unit(301, 25, 2).unitLosses(41).friendlyDowned(0)
                       .boardsOfInquiry(2)
                       .byte(42, 1).byte(43, 1).byte(44, 1).byte(45, 1).byte(47, 2)
                       .byte(108, 1).byte(115, 1).byte(122, 1).byte(124, 1));
  // An Allied second lieutenant who retired at the war's end.
  pilots.push_back(PilotBuilder().name("Ned Tolliver").side(1).rank(0).status(1).aircraft(8)
                       .squadron(3).joined(30).lastMission(35).missions(41).points(2215)
                       .personal(6, 1, 0).unit(58, 4, 0).unitLosses(0).frenchUnitMissions(3));
  // A German Oberleutenant, discharged, with friendly fire and an inquiry.
  pilots.push_back(PilotBuilder().name("Fritz Oberholm").side(0).rank(1).status(2).aircraft(19)
                       .squadron(32).joined(15).lastMission(20).missions(37).points(1960)
                       .personal(5, 0, 0).unit(88, 7, 0).unitLosses(12).friendlyDowned(2)
                       .boardsOfInquiry(1).byte(42, 1));
  // An American with the French: the Storks, many French missions.
  pilots.push_back(PilotBuilder().name("Hollis J. Carver").side(1).rank(1).status(0).aircraft(5)
                       .squadron(28).joined(16).lastMission(27).missions(64).points(5120)
                       .personal(12, 2, 0).unit(140, 12, 0).unitLosses(15).frenchUnitMissions(48)
                       .byte(42, 1).byte(48, 1).byte(47, 1).byte(111, 1));
  // A German Rittmeister, retired, with a zeppelin-free record.
  pilots.push_back(PilotBuilder().name("Anton Weissler").side(0).rank(2).status(1).aircraft(21)
                       .squadron(21).joined(12).lastMission(28).missions(96).points(7433)
                       .personal(22, 3, 0).unit(190, 14, 0).unitLosses(22)
                       .byte(42, 1).byte(43, 1).byte(45, 1).byte(112, 1));
  // An Allied major, dead, in a home defence squadron.
  pilots.push_back(PilotBuilder().name("Basil Ormsby").side(1).rank(3).status(3).aircraft(9)
                       .squadron(6).joined(19).lastMission(34).missions(73).points(3301)
                       .personal(3, 0, 1).unit(11, 0, 3).unitLosses(5).frenchUnitMissions(0)
                       .byte(42, 1).byte(44, 1));
  // The second empty slot.
  pilots.push_back(PilotBuilder().missions(0));
  // A short name padded with NUL bytes, early in the war.
  pilots.push_back(PilotBuilder().name("Max Ruh").side(0).rank(0).status(0).aircraft(16)
                       .squadron(14).joined(0).lastMission(5).missions(3).points(75)
                       .personal(1, 0, 0).unit(4, 0, 0).unitLosses(1));
  // An Allied novice in a DH-2 with a German ace to his name.
  pilots.push_back(PilotBuilder().name("Percy Dunmore").side(1).rank(0).status(0).aircraft(1)
                       .squadron(24).joined(3).lastMission(10).missions(14).points(610)
                       .personal(2, 0, 0).unit(27, 1, 0).unitLosses(4).frenchUnitMissions(1)
                       .byte(101, 1));
  // A German in Jasta 27 flying a Pfalz, many boards of inquiry.
  pilots.push_back(PilotBuilder().name("Ulrich Sembach").side(0).rank(1).status(0).aircraft(20)
                       .squadron(22).joined(15).lastMission(29).missions(58).points(3990)
                       .personal(9, 1, 0).unit(120, 8, 0).unitLosses(9).friendlyDowned(1)
                       .boardsOfInquiry(3).byte(42, 1).byte(43, 1));
  return pilots;
}
// clang-format on

std::vector<PilotBuilder> manyPilots(int count) {
  const std::vector<PilotBuilder> sample = samplePilots();
  std::vector<PilotBuilder> pilots;
  for (int i = 0; i < std::min(count, 255); ++i)
    pilots.push_back(sample[static_cast<std::size_t>(i) % sample.size()]);
  return pilots;
}

}  // namespace rr::sample
