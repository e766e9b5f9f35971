// The built program never makes a report file among the system's devices,
// however the name reaches /dev. Each run is in a mount namespace of its
// own (unshare -m, as root) whose /dev is a private tmpfs holding only the
// null device, so that nothing is ever made in the machine's own /dev.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "support/temp_folder.h"

namespace rr::test {
namespace {

const std::string kProgram = ROSTER_REPORT_BINARY;

bool privateDevicesPossible() {
  return ::geteuid() == 0 &&
         std::system("unshare -m sh -c 'mount -t tmpfs none /dev' >/dev/null 2>&1 </dev/null") == 0;
}

TEST(SystemFolders, AReportFileIsNeverMadeAmongTheDevices) {
  if (!privateDevicesPossible()) GTEST_SKIP() << "needs root and a mount namespace of its own (unshare -m)";
  TempFolder folder;
  ASSERT_EQ(std::system(ROSTER_SAMPLE_MAKER " >/dev/null"), 0);
  ASSERT_EQ(::symlink("/dev", "DEVICES"), 0);
  struct Case {
    std::string typed;
    std::string named;  // as the error line names it
  };
  // The capitals rule turns /dev/null into /dev/NULL: a name no device has.
  const Case cases[] = {
      {"/dev/null", "/dev/NULL"},
      {"/dev/stdout", "/dev/STDOUT"},
      {"/dev/full", "/dev/FULL"},
      {"DEVICES/report.txt", "DEVICES/REPORT.TXT"},
      {"/tmp/../dev/out.txt", "/tmp/../dev/OUT.TXT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    folder.write("ANSWERS", "s\nf\n" + c.typed + "\n");
    const std::string inside = "mount -t tmpfs none /dev && mknod -m 666 /dev/null c 1 3 && { timeout 20 " +
                               kProgram +
                               " <ANSWERS >.stdout 2>.stderr; echo $? >.status; ls -A /dev >.listing; }";
    ASSERT_EQ(std::system(("unshare -m sh -c '" + inside + "'").c_str()), 0);
    EXPECT_EQ(folder.read(".status"), "1\n");
    EXPECT_EQ(folder.read(".listing"), "null\n") << "a file was made among the devices";
    EXPECT_EQ(folder.read(".stderr"), "roster-report: error 75 at 21: " + c.named +
                                          ": the name is in /dev, where the system keeps its own files (name "
                                          "a file in a folder of your own)\n");
    EXPECT_TRUE(folder.read(".stdout").ends_with("\nError 75  at pgm-ctr: 21 \n"));
  }
}

}  // namespace
}  // namespace rr::test
