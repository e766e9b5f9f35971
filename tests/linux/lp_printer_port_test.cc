#include "posix/lp_printer_port.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/lp.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "linux/parallel_port_lines.h"
#include "posix/signals.h"
#include "support/temp_folder.h"

namespace rr::test {
namespace {

// The status lines as LPGETSTATUS gives them: the error line is active low,
// and a printer that is not selected is off line, a fault.
TEST(LpPrinterPort, StatusLinesStandForPaperOutAndFaults) {
  struct Case {
    const char* name;
    int lines;
    bool outOfPaper;
    bool fault;
  };
  const Case cases[] = {
      {"ready", LP_PERRORP | LP_PSELECD, false, false},
      {"paper out", LP_PERRORP | LP_PSELECD | LP_POUTPA, true, false},
      {"error line low", LP_PSELECD, false, true},
      {"not selected", LP_PERRORP, false, true},
      {"nothing set", 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PrinterStatus status = printerStatusFromLines(c.lines);
    EXPECT_EQ(status.outOfPaper, c.outOfPaper);
    EXPECT_EQ(status.fault, c.fault);
    EXPECT_FALSE(status.timedOut);
  }
}

// The port names its device and says why it took no byte.
TEST(LpPrinterPort, AReportNamesTheDeviceAndWhy) {
  TempFolder folder;
  LpPrinterPort missing(folder.path() + "/lp0");
  missing.send("x");
  EXPECT_TRUE(missing.status().timedOut);
  EXPECT_EQ(missing.report().printer, folder.path() + "/lp0");
  EXPECT_EQ(missing.report().systemMessage, "No such file or directory");

  // A port whose printer is not there: a pipe that nobody reads.
  ASSERT_EQ(::mkfifo("LP1", 0600), 0);
  LpPrinterPort unread("LP1");
  unread.send("x");
  EXPECT_TRUE(unread.status().timedOut);
  EXPECT_EQ(unread.report().systemMessage, "No such device or address");
}

TEST(LpPrinterPort, AStalledPrinterIsSaidToTakeNoByte) {
  TempFolder folder;
  ASSERT_EQ(::mkfifo("LP0", 0600), 0);
  const int reader = ::open("LP0", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const int capacity = ::fcntl(reader, F_SETPIPE_SZ, 4096);
  ASSERT_GT(capacity, 0);
  LpPrinterPort stalled("LP0", 10);
  for (int i = 0; i <= capacity && !stalled.status().timedOut; ++i) stalled.send("x");
  EXPECT_TRUE(stalled.status().timedOut);
  EXPECT_EQ(stalled.report().systemMessage, "");
  EXPECT_EQ(stalled.report().cause, "it took no byte within 1 s");
  stalled.finish();
  ::close(reader);
}

// An ending signal while the port takes no byte ends the wait at once and
// is told as such, not as a printer that timed out: the run ends by it. The
// signal comes before the wait or during it; each case runs in a child
// process of its own, so that the signal's mark stays there.
TEST(LpPrinterPort, AnEndingSignalEndsTheWaitForAPortThatTakesNoByte) {
  struct Case {
    const char* name;
    bool beforeTheWait;
  };
  for (const Case c : {Case{"before the wait", true}, Case{"during the wait", false}}) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    ASSERT_EQ(::mkfifo("LP0", 0600), 0);
    const int reader = ::open("LP0", O_RDONLY | O_NONBLOCK);  // open, never read
    const int filler = ::open("LP0", O_WRONLY | O_NONBLOCK);
    ASSERT_GT(::fcntl(reader, F_SETPIPE_SZ, 4096), 0);
    const char byte = 'x';
    while (::write(filler, &byte, 1) == 1) {
    }
    EXPECT_EXIT(
        {
          catchEndingSignals();
          const pthread_t waiting = ::pthread_self();
          if (c.beforeTheWait) ::raise(SIGINT);
          std::thread interrupter([&] {
            if (c.beforeTheWait) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            ::pthread_kill(waiting, SIGINT);
          });
          LpPrinterPort port("LP0", 20000);
          port.send("x");
          interrupter.join();
          const PrinterStatus status = port.status();
          std::fprintf(stderr, "interruptedBy %d timedOut %d", status.interruptedBy, status.timedOut);
          std::_Exit(status.interruptedBy == SIGINT && !status.timedOut ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    ::close(filler);
    ::close(reader);
  }
}

}  // namespace
}  // namespace rr::test
