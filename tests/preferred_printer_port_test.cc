/*
 * Checks that PreferredPrinterPort puts off its choice between two printers until the first byte
 * and then stays with it. The fake preferred printer answers find() as it was told and hands the
 * other calls to a FakePrinterPort, so that both sides can be asked afterwards what reached them.
 * The reports are checked as well: the fallback's carries the reason why the preferred printer was
 * not used.
 */
#include "console/preferred_printer_port.h"

#include <gtest/gtest.h>

#include "support/fakes.h"

namespace rr::test {
namespace {

// A preferred printer that is there or not, and counts how often it was looked for.
class FakeFindablePrinter : public FindablePrinterPort {
 public:
  explicit FakeFindablePrinter(bool present) : present_(present) {}

  bool find() override {
    ++finds;
    return present_;
  }
  void send(std::uint8_t byte) override { port.send(byte); }
  PrinterStatus status() override { return port.status(); }
  void finish() override { port.finish(); }
  PrinterReport report() const override { return port.report(); }

  // Public, so that a test can plant a failure or a report here and read back what was sent.
  FakePrinterPort port;
  int finds = 0;

 private:
  bool present_;
};

TEST(PreferredPrinterPort, NothingIsLookedForOrFinishedBeforeTheFirstByte) {
  // Present on purpose: a search made too early would succeed and still show up in `finds`.
  FakeFindablePrinter preferred(true);
  FakePrinterPort fallback;
  PreferredPrinterPort printer(preferred, fallback);
  const PrinterStatus status = printer.status();
  printer.finish();
  EXPECT_EQ(preferred.finds, 0);
  EXPECT_FALSE(status.outOfPaper || status.fault || status.timedOut);
  EXPECT_EQ(preferred.port.finishes() + fallback.finishes(), 0);
}

TEST(PreferredPrinterPort, ChoosesOnceAtTheFirstByte) {
  for (const bool present : {true, false}) {
    SCOPED_TRACE(present ? "preferred printer there" : "preferred printer missing");
    FakeFindablePrinter preferred(present);
    FakePrinterPort fallback;
    PreferredPrinterPort printer(preferred, fallback);
    printer.send('A');
    printer.send('B');
    // References, not copies: the failure planted below has to reach the very port that `printer`
    // sends to.
    FakePrinterPort& chosen = present ? preferred.port : fallback;
    FakePrinterPort& other = present ? fallback : preferred.port;
    // Planted after two bytes and on the chosen side only, so the status after 'C' can tell of
    // missing paper only if it comes from there.
    chosen.failAt(0, PrinterStatus{true, false, false});
    printer.send('C');
    EXPECT_TRUE(printer.status().outOfPaper);
    printer.finish();
    EXPECT_EQ(preferred.finds, 1);
    EXPECT_EQ(chosen.bytes(), "ABC");
    EXPECT_EQ(chosen.finishes(), 1);
    EXPECT_EQ(other.bytes(), "");
    EXPECT_EQ(other.finishes(), 0);
  }
}

}  // namespace
}  // namespace rr::test

namespace rr::test {
namespace {

TEST(PreferredPrinterPort, AReportTellsWhyThePreferredPrinterWasPassedOver) {
  FakeFindablePrinter missing(false);
  // The cause is set on a printer that find() will not find; it comes back below as `passedOver`,
  // not as `cause`.
  missing.port.reported.cause = "no print service answered at localhost";
  FakePrinterPort fallback;
  fallback.reported = {"/dev/lp0", "No such file or directory", "", 0};
  PreferredPrinterPort printer(missing, fallback);
  EXPECT_EQ(printer.report().printer, "");  // nothing chosen before the first byte
  printer.send('x');
  const PrinterReport report = printer.report();
  EXPECT_EQ(report.printer, "/dev/lp0");
  EXPECT_EQ(report.systemMessage, "No such file or directory");
  EXPECT_EQ(report.passedOver, "no print service answered at localhost");

  FakeFindablePrinter present(true);
  present.port.reported = {"office", "", "the queue is stopped", 3};
  // The fallback still holds its /dev/lp0 report, so "office" can come only from the preferred
  // printer.
  PreferredPrinterPort chosen(present, fallback);
  chosen.send('x');
  EXPECT_EQ(chosen.report().printer, "office");
  EXPECT_EQ(chosen.report().cause, "the queue is stopped");
  EXPECT_EQ(chosen.report().job, 3);
}

}  // namespace
}  // namespace rr::test
