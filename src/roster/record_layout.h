// Where each field sits in a pilot's 124-byte record: every position that
// the program reads, counted from 1, with its width in bytes. Two-byte
// fields hold their low byte at the lower position. The decoder, the report
// blocks and the sample roster maker all place and take fields from here.
#pragma once

#include <cstddef>

namespace rr::record {

struct Field {
  int position;  // the first byte, counted from 1
  int width;     // in bytes

  constexpr int last() const { return position + width - 1; }
};

inline constexpr int kSize = 124;

inline constexpr Field kPilotName{1, 16};
inline constexpr Field kSide{18, 1};
inline constexpr Field kRank{19, 1};
inline constexpr Field kStatus{20, 1};
inline constexpr Field kAircraftType{21, 1};
inline constexpr Field kLastMissionMonth{24, 1};
inline constexpr Field kMissionsFlown{26, 1};  // 0 marks an empty slot
inline constexpr Field kSquadron{31, 1};
inline constexpr Field kJoinedMonth{33, 1};
inline constexpr Field kFrenchUnitMissions{39, 1};
inline constexpr Field kBoardsOfInquiry{41, 1};
inline constexpr Field kPoints{80, 2};            // unsigned
inline constexpr Field kPersonalAircraft{84, 2};  // signed
inline constexpr Field kPersonalBalloons{86, 1};
inline constexpr Field kPersonalZeppelins{88, 1};
inline constexpr Field kUnitAircraft{90, 2};  // signed
inline constexpr Field kUnitBalloons{92, 1};
inline constexpr Field kUnitZeppelins{94, 1};
inline constexpr Field kFriendlyAircraftDowned{96, 1};
inline constexpr Field kUnitLosses{98, 1};

// The decoration flags and bar counts, one byte each; what each byte means
// depends on the side (see the decorations block).
inline constexpr Field kDecorations{42, 9};
// One byte per enemy ace, non-zero when the pilot has killed him. The two
// sides' aces are interleaved: each run below stands for consecutive entries
// of one side's table, starting at `firstEntry`.
inline constexpr Field kAceKills{100, 25};

struct AceRun {
  Field bytes;
  int firstEntry;
};
inline constexpr AceRun kGermanAceRuns[] = {{{100, 8}, 1}, {{119, 3}, 9}};
inline constexpr AceRun kAlliedAceRuns[] = {{{108, 11}, 1}, {{122, 3}, 12}};

// German decorations: entry k (1 to 6) is held when its byte is exactly 1.
constexpr int germanDecorationHeld(int entry) { return kDecorations.position + entry - 1; }
// Allied decorations, indexed by entry (1 to 6): the byte that is not 0 when
// the entry is held, and for entries 1, 2 and 6 the byte that counts its bars.
inline constexpr int kAlliedDecorationHeld[] = {0, 42, 44, 46, 47, 45, 49};
inline constexpr int kAlliedDecorationBars[] = {0, 48, 50, 0, 0, 0, 43};

// The two fields read a byte at a time are filled exactly by the bytes so
// read: the Allied decorations' bytes, and the two sides' ace runs.
constexpr bool within(Field field, int position) {
  return position >= field.position && position <= field.last();
}
constexpr bool alliedDecorationsFillTheirField() {
  int bytes = 0;
  for (int entry = 1; entry <= 6; ++entry) {
    for (const int position : {kAlliedDecorationHeld[entry], kAlliedDecorationBars[entry]}) {
      if (position == 0) continue;
      if (!within(kDecorations, position)) return false;
      ++bytes;
    }
  }
  return bytes == kDecorations.width;
}
static_assert(alliedDecorationsFillTheirField());
// The bytes of the runs, or -1 when one lies outside the ace kills.
template <std::size_t N>
constexpr int aceRunBytes(const AceRun (&runs)[N]) {
  int bytes = 0;
  for (const AceRun& run : runs) {
    if (!within(kAceKills, run.bytes.position) || !within(kAceKills, run.bytes.last())) return -1;
    bytes += run.bytes.width;
  }
  return bytes;
}
constexpr bool aceRunsFillTheirField() {
  const int german = aceRunBytes(kGermanAceRuns);
  const int allied = aceRunBytes(kAlliedAceRuns);
  return german >= 0 && allied >= 0 && german + allied == kAceKills.width;
}
static_assert(aceRunsFillTheirField());

}  // namespace rr::record
