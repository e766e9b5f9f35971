// The roster's guards on a POSIX file system: a symbolic link and other
// spellings of the roster's name, and permission bits.
#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>

#include "sample_roster.h"
#include "support/program_run.h"

namespace rr::test {
namespace {

using sample::PilotBuilder;
using sample::rosterBytes;

const std::string kTwoPilots = rosterBytes({PilotBuilder().name("Anna Erst").side(0).missions(3),
                                            PilotBuilder().name("Bert Zweit").side(1).missions(4)});

TEST(ProgramFlow, TheRosterSurvivesAnOutputNameThatReachesIt) {
  // Names that reach ROSTER.DAT: letter case, another spelling, a link, a
  // path through the parent folder, an absolute path.
  const std::vector<std::function<std::string(const std::string&)>> names = {
      [](const std::string&) { return "roster.dat"; },
      [](const std::string&) { return "./ROSTER.DAT"; },
      [](const std::string&) { return "link.dat"; },
      [](const std::string& folder) { return "../" + folder.substr(folder.rfind('/') + 1) + "/roster.dat"; },
      [](const std::string& folder) { return folder + "/roster.dat"; },
  };
  for (const auto& nameIn : names) {
    ProgramRun run;
    run.writeRoster(kTwoPilots);
    ASSERT_EQ(::symlink("ROSTER.DAT", "LINK.DAT"), 0);
    const std::string name = nameIn(run.folder().path());
    EXPECT_EQ(run.run("s\nf\n" + name + "\n").exitStatus, 1) << name;
    EXPECT_TRUE(run.transcript().ends_with("\nError 75  at pgm-ctr: 21 \n")) << name;
    EXPECT_EQ(run.fileBytes("ROSTER.DAT"), kTwoPilots) << name;
  }
}

}  // namespace
}  // namespace rr::test
