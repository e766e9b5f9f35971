// The built program never makes a report file among the system's devices,
// however the name reaches /dev. Each run is in a mount namespace of its
// own (unshare -m, as root) whose /dev is a private tmpfs holding only the
// null device, so that nothing is ever made in the machine's own /dev.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

#include "support/temp_folder.h"

namespace rr::test {
namespace {

const std::string kProgram = ROSTER_REPORT_BINARY;

bool privateDevicesPossible() {
  return ::geteuid() == 0 &&
         std::system("unshare -m sh -c 'mount -t tmpfs none /dev' >/dev/null 2>&1 </dev/null") == 0;
}

// Runs `commands` in a mount namespace of its own whose /dev is a private
// tmpfs holding the null device and whatever `devices` makes there.
void inPrivateDevices(const std::string& devices, const std::string& commands) {
  const std::string inside =
      "mount -t tmpfs none /dev && mknod -m 666 /dev/null c 1 3 && " + devices + " { " + commands + "; }";
  ASSERT_EQ(std::system(("unshare -m sh -c '" + inside + "'").c_str()), 0);
}

// One run of the program on ANSWERS, its status, error line and the files
// left in /dev kept in the folder.
const std::string kRunAndList =
    "timeout 20 " + kProgram + " <ANSWERS >.stdout 2>.stderr; echo $? >.status; ls -A /dev >.listing";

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

// A link as the name's last part is followed only to the null device: a
// link that leads into /dev, dangling or not, is refused before anything
// is made, and so is a device it reaches there (a memory device, a disk).
TEST(SystemFolders, ALinkIntoTheDevicesReachesOnlyTheNullDevice) {
  if (!privateDevicesPossible()) GTEST_SKIP() << "needs root and a mount namespace of its own (unshare -m)";
  TempFolder folder;
  ASSERT_EQ(std::system(ROSTER_SAMPLE_MAKER " >/dev/null"), 0);
  folder.write("ANSWERS", "s\nf\nout.txt\n");
  const std::string devices = "mknod -m 666 /dev/zero c 1 5 && mknod -m 660 /dev/loop7 b 7 7 &&";
  const std::string refused =
      "roster-report: error 75 at 21: OUT.TXT: the name leads into /dev, where the system keeps its own "
      "files "
      "(name a file in a folder of your own)\n";
  for (const std::string target : {"/dev/REPORT.TXT", "/dev/sub/REPORT.TXT", "/dev/zero", "/dev/loop7"}) {
    SCOPED_TRACE(target);
    ::unlink("OUT.TXT");
    ASSERT_EQ(::symlink(target.c_str(), "OUT.TXT"), 0);
    inPrivateDevices(devices, kRunAndList);
    EXPECT_EQ(folder.read(".status"), "1\n");
    EXPECT_EQ(folder.read(".listing"), "loop7\nnull\nzero\n") << "a file was made among the devices";
    EXPECT_EQ(folder.read(".stderr"), refused);
  }
  ::unlink("OUT.TXT");
  ASSERT_EQ(::symlink("/dev/null", "OUT.TXT"), 0);
  inPrivateDevices(devices, kRunAndList);
  EXPECT_EQ(folder.read(".status"), "0\n") << folder.read(".stderr");
}

// The folder is opened once and the file opened in it: a folder of the
// name exchanged with a link into /dev while runs start, again and again,
// never lets a report land there. Each run either writes its report in the
// real folder or is refused.
TEST(SystemFolders, AFolderSwitchedToTheDevicesWhileRunsStartIsNeverWrittenThrough) {
  if (!privateDevicesPossible()) GTEST_SKIP() << "needs root and a mount namespace of its own (unshare -m)";
  TempFolder folder;
  ASSERT_EQ(std::system(ROSTER_SAMPLE_MAKER " >/dev/null"), 0);
  ASSERT_EQ(::mkdir("A", 0755), 0);
  ASSERT_EQ(::mkdir("A/sw", 0755), 0);
  ASSERT_EQ(::symlink("/dev/sub", "A/other"), 0);
  folder.write("ANSWERS", "s\nf\nA/sw/out.txt\n");
  std::atomic<bool> done{false};
  std::thread exchanger([&] {
    while (!done) ::renameat2(AT_FDCWD, "A/sw", AT_FDCWD, "A/other", RENAME_EXCHANGE);
  });
  inPrivateDevices(
      "mkdir /dev/sub &&",
      "for try in $(seq 300); do timeout 20 " + kProgram +
          " <ANSWERS >/dev/null 2>>.stderr; echo $? >>.statuses; done; ls -A /dev/sub >.listing");
  done = true;
  exchanger.join();
  EXPECT_EQ(folder.read(".listing"), "") << "a report landed in /dev/sub";
  const std::string statuses = folder.read(".statuses");
  EXPECT_NE(statuses.find("0\n"), std::string::npos) << "no run got through: the race was not run";
  EXPECT_NE(statuses.find("1\n"), std::string::npos) << "no run was refused: the race was not run";
  EXPECT_EQ(statuses.find_first_not_of("01\n"), std::string::npos) << statuses;
}

}  // namespace
}  // namespace rr::test
