/*
 * Feeds the program a sample roster and three lines of answers; the file asked for as out.txt must
 * exist as OUT.TXT.
 */
#include <gtest/gtest.h>

#include "sample_roster.h"
#include "support/program_run.h"

namespace rr::test {

TEST(WalkSmoke, SampleRosterShortReportToFile) {
  ProgramRun run;
  run.writeRoster(sample::rosterBytes(sample::samplePilots()));
  const RunOutcome outcome = run.run("s\nf\nout.txt\n");
  EXPECT_EQ(outcome.exitStatus, 0);
  EXPECT_TRUE(run.fileExists("OUT.TXT"));
}

}  // namespace rr::test
