#include "reports/reports.h"

#include "reports/write_line.h"
#include "tables/reference_tables.h"

namespace rr {
namespace {

// A run of aceKills positions that stands for consecutive table entries.
struct AceRun {
  int firstPosition;
  int lastPosition;
  int firstEntry;
};

// The positions of each side's aces, interleaved in the record, in table order.
constexpr AceRun kGermanAceRuns[] = {{100, 107, 1}, {119, 121, 9}};
constexpr AceRun kAlliedAceRuns[] = {{108, 118, 1}, {122, 124, 12}};

template <typename Table, std::size_t N>
void writeKilledAces(const Pilot& pilot, Channel& out, const AceRun (&runs)[N], const Table& aces) {
  bool headingWritten = false;
  for (const AceRun& run : runs) {
    for (int position = run.firstPosition; position <= run.lastPosition; ++position) {
      if (pilot.record.at(position, kAtEnemyAcesByte) == 0) continue;
      if (!headingWritten) {
        out.endLine();
        writeLine(out, "Enemy Aces Killed thus far in this campaign:");
        headingWritten = true;
      }
      writeLine(out, aces[run.firstEntry + position - run.firstPosition]);
    }
  }
}

}  // namespace

// An Allied pilot is matched against the German aces; any other against
// the Allied ones. The bytes of the pilot's own side's aces are never read.
void writeEnemyAces(const Pilot& pilot, Channel& out) {
  if (pilot.view.side == kSideAllied) {
    writeKilledAces(pilot, out, kGermanAceRuns, GermanAces);
  } else {
    writeKilledAces(pilot, out, kAlliedAceRuns, AlliedAces);
  }
}

}  // namespace rr
