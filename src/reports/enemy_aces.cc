#include "reports/reports.h"

#include "reports/write_line.h"
#include "tables/reference_tables.h"

namespace rr {
namespace {

template <typename Table, std::size_t N>
void writeKilledAces(const Pilot& pilot, Channel& out, const record::AceRun (&runs)[N], const Table& aces) {
  bool headingWritten = false;
  for (const record::AceRun& run : runs) {
    for (int position = run.bytes.position; position <= run.bytes.last(); ++position) {
      if (pilot.record.at(position, kAtEnemyAcesByte) == 0) continue;
      if (!headingWritten) {
        out.endLine();
        writeLine(out, "Enemy Aces Killed thus far in this campaign:");
        headingWritten = true;
      }
      writeLine(out, aces[run.firstEntry + position - run.bytes.position]);
    }
  }
}

}  // namespace

// An Allied pilot is matched against the German aces; any other against
// the Allied ones. The bytes of the pilot's own side's aces are never read.
void writeEnemyAces(const Pilot& pilot, Channel& out) {
  if (pilot.view.side == kSideAllied) {
    writeKilledAces(pilot, out, record::kGermanAceRuns, GermanAces);
  } else {
    writeKilledAces(pilot, out, record::kAlliedAceRuns, AlliedAces);
  }
}

}  // namespace rr
