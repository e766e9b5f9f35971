#include "reports/reports.h"

#include "reports/sheet_values.h"
#include "reports/table_text.h"
#include "reports/write_line.h"

namespace rr {

// The heading comes before the first name, so a pilot without kills gets
// nothing at all.
void writeEnemyAces(const Pilot& pilot, Channel& out) {
  bool headingWritten = false;
  forEachKilledAce(pilot, [&](std::string_view ace) {
    if (!headingWritten) {
      out.endLine();
      writeLine(out, "Enemy Aces Killed thus far in this campaign:");
      headingWritten = true;
    }
    writeLine(out, tableText(ace));
  });
}

}  // namespace rr
