// Printing through the spooler seam: when the job is made and finished,
// what it receives, and how often the spooler's status is asked.
#include "windows/spooler_printer_port.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

#include <string>
#include <vector>

#include "fake_page_printer.h"
#include "windows/spooler_status.h"

namespace rr::test {
namespace {

// A spooler that keeps what it is handed and tells what the test sets; its
// printer's driver prints text unless the test names another, and `pages`
// stands for drawing on that printer.
class FakeSpooler : public Spooler {
 public:
  // An empty name stands for the default printer and succeeds by hasDefaultPrinter; of the named
  // ones just "office" exists. The name is kept even when the opening fails, so printerName() then
  // still gives the name that was asked for.
  bool openPrinter(std::string_view name) override {
    calls.push_back(name.empty() ? "open" : "open " + std::string(name));
    opened = name;
    return name.empty() ? hasDefaultPrinter : name == "office";
  }
  // Answers true only when the spooler can tell and the name is unknown: with cannotSay set, even
  // a printer that does not exist counts as not lacking. Unlike openPrinter it leaves `opened`
  // alone and logs "ask", so a test can tell a question from an opening.
  bool lacksPrinter(std::string_view name) override {
    calls.push_back("ask " + std::string(name));
    return name != "office" && !cannotSay;
  }
  // A refused job leaves jobStarted false and the number 0, so report() then speaks of the printer
  // alone and not of a job that went missing.
  bool startJob(std::string_view name) override {
    calls.push_back("start " + std::string(name));
    jobStarted = acceptsJobs;
    if (acceptsJobs) job = 3;
    return acceptsJobs;
  }
  // A drawn document gets its job from the page printer, not from startJob. The spooler is only
  // told the number, and from then on report() answers for that job as it does for a raw one.
  void followJob(int followed) override {
    calls.push_back("follow " + std::to_string(followed));
    jobStarted = true;
    job = followed;
  }
  bool write(std::string_view bytes) override {
    writes.emplace_back(bytes);
    return acceptsBytes;
  }
  // Starts from `next`, then overwrites its job fields: jobAsked and jobFound come from the fake's
  // own state, so setting them in `next` has no effect. Once the document is ended, listedAfterEnd
  // and statusAfterEnd take over from jobFound and next.jobStatus, which lets a job be healthy
  // while it is written and fail at its end.
  SpoolerReport report() override {
    ++reports;
    SpoolerReport answer = next;
    answer.jobAsked = jobStarted;
    answer.jobFound = jobStarted && (documentEnded ? listedAfterEnd : jobFound);
    if (documentEnded) answer.jobStatus = statusAfterEnd;
    return answer;
  }
  // The document counts as ended even when the end is refused, so the reports that follow use the
  // values for after the end in both cases.
  bool endDocument() override {
    calls.push_back("end document");
    documentEnded = true;
    return acceptsEnd;
  }
  // The number is gone from here on, so a port that is to report it after finishing must have
  // taken it before this call. jobStarted stays set.
  void endJob() override {
    calls.push_back("end");
    job = 0;
  }
  // An unnamed opening means the default printer, and the fake's default is called "office" too.
  std::string printerName() const override { return opened.empty() ? "office" : opened; }
  int jobNumber() const override { return job; }
  std::string driverName() const override { return driver; }

  std::string opened;
  bool hasDefaultPrinter = true;
  bool cannotSay = false;  // the spooler cannot tell whether it has a printer
  bool acceptsEnd = true;
  bool documentEnded = false;
  bool listedAfterEnd = true;        // the job is still listed once its document is ended
  std::uint32_t statusAfterEnd = 0;  // and its status then
  bool acceptsJobs = true;
  bool acceptsBytes = true;
  bool jobStarted = false;
  bool jobFound = true;
  int job = 0;
  std::string driver = "Generic / Text Only";
  FakePagePrinter pages;
  // A printer that answers, with no status or attribute bits set and no job: the ready state that
  // tests change one field at a time.
  SpoolerReport next{true, 0, 0, false, false, 0};
  std::vector<std::string> calls;
  std::vector<std::string> writes;
  int reports = 0;
};

// The status as its three conditions, for readable comparisons.
std::string describe(const PrinterStatus& status) {
  // The first two words carry a trailing space, so paper out beside a fault gives "paper-out fault
  // " and an expected text for a fault alone must be "fault " with its space. A ready printer
  // gives an empty string.
  return std::string(status.outOfPaper ? "paper-out " : "") + (status.fault ? "fault " : "") +
         (status.timedOut ? "not-answering" : "");
}

// A port on the fake spooler, raw printing left to the printer's driver.
SpoolerPrinterPort portOn(FakeSpooler& spooler, std::function<long()> nowMs = {},
                          RawPrinting raw = RawPrinting::ForTextDrivers) {
  // The port works on the caller's spooler and on the pages inside it, so the fake must be
  // declared before the port and outlive it.
  return SpoolerPrinterPort(spooler, spooler.pages, raw, std::move(nowMs));
}

// The bytes as the printer channel sends them: CR, LF and FF as the
// report's own layout, every other byte as text.
void sendText(PrinterPort& port, const std::string& text) {
  // A char may be signed, so the cast is what turns \x81 into the byte 129 rather than a negative
  // number.
  for (const char c : text) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (c == '\r' || c == '\n' || c == '\f') {
      port.sendLayout(byte);
    } else {
      port.send(byte);
    }
  }
}

// A pilot's name, its CR, LF and FF text like any other byte.
void sendName(PrinterPort& port, const std::string& name) {
  // Using send for control bytes as well is the point: in a name they must not end a line or a
  // page, as the same bytes would through sendLayout.
  for (const char c : name) port.send(static_cast<std::uint8_t>(c));
}

TEST(SpoolerPrinting, OneJobMadeByTheFirstByteGetsTheLinesAndIsFinishedOnce) {
  FakeSpooler spooler;
  {
    // A clock that stands still keeps the 200 ms interval from ever passing, so it cannot cause a
    // status question.
    SpoolerPrinterPort port = portOn(spooler, [] { return 0L; });
    EXPECT_TRUE(spooler.calls.empty());
    sendText(port, "PILOT NAME\r\nAnna Erst\r\n\f");
    // Bytes are gathered and handed over a line at a time, at the line feed. The form feed after
    // the second line has none behind it, so it is still held here and goes out only with
    // finish().
    EXPECT_EQ(spooler.writes, (std::vector<std::string>{"PILOT NAME\r\n", "Anna Erst\r\n"}));
    port.finish();
    EXPECT_EQ(spooler.writes.back(), "\f");
    port.finish();
  }
  // Compared outside the block so that the port's destructor has run as well: two calls of
  // finish() and the destruction together must leave a single "end".
  EXPECT_EQ(spooler.calls, (std::vector<std::string>{"open", "start roster-report", "end"}));
}

TEST(SpoolerPrinting, ARunThatPrintsNothingMakesNoJob) {
  FakeSpooler spooler;
  {
    SpoolerPrinterPort port = portOn(spooler);
    port.finish();
  }
  // Not even "open" is logged: the printer is left alone until a first byte comes, and finish()
  // does not open it just to close it.
  EXPECT_TRUE(spooler.calls.empty());
  EXPECT_EQ(spooler.reports, 0);
}

TEST(SpoolerPrinting, TheStatusIsAskedAtTheStartAtMostEvery200MsAndBeforeTheEnd) {
  FakeSpooler spooler;
  long now = 1000;
  SpoolerPrinterPort port = portOn(spooler, [&] { return now; });
  port.send('x');
  EXPECT_EQ(spooler.reports, 1);
  // The clock reads 1050 to 1500 at the line ends. The first byte asked at 1000, so 1200 and 1400
  // are due, while 1500 is only 100 ms after the last question: 1 + 2 = 3 reports.
  for (int line = 0; line < 10; ++line) {
    now += 50;
    sendText(port, "a line\r\n");
  }
  // 500 ms of lines every 50 ms: asked at 200, 400 ms after the start.
  EXPECT_EQ(spooler.reports, 3);
  // Time alone does not bring a question: 1000 ms pass here, but without a line end the count
  // stays at 3 until finish() asks for the fourth.
  sendText(port, "no line end yet");
  now += 1000;
  sendText(port, "still none");
  EXPECT_EQ(spooler.reports, 3);
  port.finish();
  EXPECT_EQ(spooler.reports, 4);
}

TEST(SpoolerPrinting, NoDefaultPrinterIsNotAnsweringAtTheFirstByte) {
  FakeSpooler spooler;
  spooler.hasDefaultPrinter = false;
  SpoolerPrinterPort port = portOn(spooler);
  port.send('x');
  EXPECT_TRUE(port.status().timedOut);
  EXPECT_TRUE(spooler.writes.empty());
  port.finish();
  // A printer that could not be opened has nothing to close, so there is neither "start" nor
  // "end". A job refused on an opened printer does need its "end".
  EXPECT_EQ(spooler.calls, (std::vector<std::string>{"open"}));
}

TEST(SpoolerPrinting, ARefusedJobIsAFaultUnlessThePrinterTellsWhy) {
  FakeSpooler refused;
  refused.acceptsJobs = false;
  SpoolerPrinterPort port = portOn(refused);
  port.send('x');
  EXPECT_EQ(describe(port.status()), describe(PrinterStatus{false, true, false}));
  EXPECT_EQ(refused.calls.back(), "end");

  // The same refusal with a cause the printer can name: paper out is then the whole status, and
  // the fault that a bare refusal gives is not added to it.
  FakeSpooler outOfPaper;
  outOfPaper.acceptsJobs = false;
  outOfPaper.next.printerStatus = PRINTER_STATUS_PAPER_OUT;
  SpoolerPrinterPort second = portOn(outOfPaper);
  second.send('x');
  EXPECT_EQ(describe(second.status()), describe(PrinterStatus{true, false, false}));
}

TEST(SpoolerPrinting, AFailedWriteIsNotAnsweringAndStaysSo) {
  FakeSpooler spooler;
  spooler.acceptsBytes = false;
  long now = 0;
  SpoolerPrinterPort port = portOn(spooler, [&] { return now; });
  sendText(port, "line\r\n");
  EXPECT_TRUE(port.status().timedOut);
  // Moves past the interval, so the next line end may ask again, and this fake would report a
  // ready printer. That good answer must not wipe out the failed write.
  now += 1000;
  sendText(port, "next\r\n");
  EXPECT_TRUE(port.status().timedOut);
}

TEST(SpoolerPrinting, ADeletedJobIsAFault) {
  FakeSpooler spooler;
  long now = 0;
  SpoolerPrinterPort port = portOn(spooler, [&] { return now; });
  sendText(port, "line\r\n");
  EXPECT_EQ(describe(port.status()), "");
  spooler.jobFound = false;
  // 300 ms is more than the interval, so the next line end asks again and finds the job gone. With
  // a smaller step the earlier, healthy answer would still stand.
  now += 300;
  sendText(port, "line\r\n");
  EXPECT_TRUE(port.status().fault);
}

// A printer that stops after the last line end, within the interval: the
// run's last look at the spooler still sees it.
TEST(SpoolerPrinting, AFailureAfterTheLastLineIsSeenWhenTheRunConfirms) {
  FakeSpooler spooler;
  SpoolerPrinterPort port = portOn(spooler, [] { return 0L; });
  sendText(port, "last line\r\n");
  spooler.next.printerStatus = PRINTER_STATUS_PAUSED;
  // status() gives the last answer and does not ask by itself, so the pause is not seen until
  // confirm() looks.
  EXPECT_EQ(describe(port.status()), "");
  port.confirm();
  EXPECT_TRUE(port.status().fault);
}

// A RAW job is looked at once more after its document is ended: a driver
// that refuses raw data holds, fails or blocks it then, a printer fault.
// A job that the spooler no longer lists has been handed on.
TEST(SpoolerPrinting, ARawJobHeldOrFailedAtItsEndIsAFault) {
  struct Case {
    const char* name;
    bool listed;
    std::uint32_t status;
    bool endAccepted;
    const char* expected;
  };
  // In "handed on" the job is asked about and not found, which counts as a fault while a document
  // is being written but not after its end. "end refused" has the same report, so its fault comes
  // from the refusal of endDocument alone.
  for (const Case& c :
       {Case{"held", true, JOB_STATUS_PAUSED, true, "fault "},
        Case{"failed", true, JOB_STATUS_ERROR, true, "fault "},
        Case{"blocked", true, JOB_STATUS_BLOCKED_DEVQ, true, "fault "},
        Case{"deleted", true, JOB_STATUS_DELETED, true, "fault "},
        Case{"spooled", true, JOB_STATUS_SPOOLING, true, ""}, Case{"handed on", false, 0, true, ""},
        Case{"end refused", false, 0, false, "fault "}}) {
    FakeSpooler spooler;
    spooler.listedAfterEnd = c.listed;
    spooler.statusAfterEnd = c.status;
    spooler.acceptsEnd = c.endAccepted;
    SpoolerPrinterPort port = portOn(spooler, [] { return 0L; });
    sendText(port, "line\r\n");
    port.confirm();
    EXPECT_EQ(describe(port.status()), c.expected) << c.name;
    port.finish();
    // confirm() ends the document and finish() then only closes, without ending it again. A run
    // that calls finish() without confirm() logs no "end document" at all.
    EXPECT_EQ(spooler.calls, (std::vector<std::string>{"open", "start roster-report", "end document", "end"}))
        << c.name;
  }
}

TEST(SpoolerPrinting, NoDefaultPrinterIsToldInTheReport) {
  FakeSpooler spooler;
  spooler.hasDefaultPrinter = false;
  SpoolerPrinterPort port = portOn(spooler);
  port.send('x');
  EXPECT_EQ(port.report().cause, "the Windows print spooler has no default printer, or it cannot be opened");
}

// The printer that -P names is opened by its name, over the default; one
// that the spooler lacks is not answering, named in the report, no job made.
TEST(SpoolerPrinting, ThePrinterOfDashPOverTheDefault) {
  FakeSpooler spooler;
  // The second part of NamedPrinter is the option that gave the name; the cause of a failed
  // opening quotes it, as the --printer case below expects.
  SpoolerPrinterPort named(spooler, spooler.pages, RawPrinting::ForTextDrivers, {},
                           NamedPrinter{"office", "-P"});
  sendText(named, "x\r\n");
  named.finish();
  EXPECT_EQ(spooler.calls, (std::vector<std::string>{"open office", "start roster-report", "end"}));
  EXPECT_EQ(named.report().printer, "office");

  FakeSpooler lacking;
  SpoolerPrinterPort unknown(lacking, lacking.pages, RawPrinting::ForTextDrivers, {},
                             NamedPrinter{"nosuch", "--printer"});
  unknown.send('x');
  EXPECT_EQ(describe(unknown.status()), "not-answering");
  unknown.finish();
  EXPECT_EQ(lacking.calls, (std::vector<std::string>{"open nosuch"}));
  EXPECT_EQ(unknown.report().printer, "nosuch");
  EXPECT_EQ(
      unknown.report().cause,
      "the Windows print spooler has no printer of this name, or it cannot be opened (named by --printer)");
}

struct PathCase {
  const char* driver;
  RawPrinting asked;
  bool raw;
};

// The driver's name is compared without regard to case, and an unknown, empty one is drawn.
// RawPrinting::Always overrides the driver, so the XPS writer turns up on both paths.
const PathCase kPathCases[] = {
    {"Generic / Text Only", RawPrinting::ForTextDrivers, true},
    {"generic / text only", RawPrinting::ForTextDrivers, true},
    {"Microsoft Print To PDF", RawPrinting::ForTextDrivers, false},
    {"Microsoft XPS Document Writer v4", RawPrinting::ForTextDrivers, false},
    {"", RawPrinting::ForTextDrivers, false},
    {"Microsoft XPS Document Writer v4", RawPrinting::Always, true},
    {"Generic / Text Only", RawPrinting::Always, true},
};

TEST(SpoolerPrinting, ARawJobForATextDriverOrWhenAskedADrawnDocumentForEveryOtherPrinter) {
  for (const PathCase& c : kPathCases) {
    FakeSpooler spooler;
    spooler.driver = c.driver;
    {
      SpoolerPrinterPort port = portOn(spooler, {}, c.asked);
      // The byte \x81 passes through a raw job unchanged, while a drawn page must show it as the
      // letter ü.
      sendText(port, "J\x81rgen\r\n");
      sendName(port, "A\rB\nC\fD");
      // The first CR LF ends the name's line, the form feed ends the page, and the last CR LF is a
      // blank line after it. The raw job gets "\f\r\n" in one write; the drawn document gains no
      // second page, since nothing is drawn there.
      sendText(port, "\r\n\f\r\n");
    }
    const std::string name = std::string(c.driver) + (c.asked == RawPrinting::Always ? ", asked" : "");
    if (c.raw) {
      EXPECT_EQ(spooler.calls, (std::vector<std::string>{"open", "start roster-report", "end"})) << name;
      // The line feed inside the name does not split the write: the name and its layout CR LF
      // arrive as one line.
      EXPECT_EQ(spooler.writes, (std::vector<std::string>{"J\x81rgen\r\n", "A\rB\nC\fD\r\n", "\f\r\n"}))
          << name;
      EXPECT_TRUE(spooler.pages.pages.empty()) << name;
    } else {
      // The name's control bytes are letters on its line.
      EXPECT_EQ(spooler.calls, (std::vector<std::string>{"open", "follow 7", "end"})) << name;
      EXPECT_TRUE(spooler.writes.empty()) << name;
      // Carriage return, line feed and form feed sent as text appear as ♪, ◙ and ♀. Both lines
      // start at x 120, the second 45 dots below the first.
      EXPECT_EQ(spooler.pages.pages,
                (std::vector<std::vector<DrawnLine>>{{{120, 0, "Jürgen"}, {120, 45, "A♪B◙C♀D"}}}))
          << name;
    }
  }
}

TEST(SpoolerPrinting, TheDrawnDocumentIsOnTheDefaultPrinterAskedAboutAndEndedOnce) {
  FakeSpooler spooler;
  spooler.driver = "Microsoft Print To PDF";
  SpoolerPrinterPort port = portOn(spooler, [] { return 0L; });
  sendText(port, "Anna Erst\r\n");
  // The spooler was opened without a name, yet the page printer needs one, so it gets the name
  // that the spooler gives for its default.
  EXPECT_EQ(spooler.pages.opened, "office");
  EXPECT_EQ(spooler.pages.document, "roster-report");
  EXPECT_EQ(spooler.reports, 1);
  port.finish();
  port.finish();
  EXPECT_EQ(spooler.reports, 2);
  EXPECT_EQ(spooler.pages.ends, 1);
  EXPECT_EQ(spooler.calls.back(), "end");
}

// The line at the end of the run is made after the job is finished.
TEST(SpoolerPrinting, TheJobsNumberIsReportedAfterTheJobIsFinished) {
  FakeSpooler raw;
  SpoolerPrinterPort rawPort = portOn(raw);
  sendText(rawPort, "x\r\n");
  rawPort.finish();
  // endJob has set the fake's number back to 0 by now, so this 3 must be the port's own copy. The
  // drawn document's 7 comes from the page printer's startDocument instead.
  EXPECT_EQ(rawPort.report().job, 3);
  EXPECT_EQ(rawPort.report().printer, "office");

  FakeSpooler drawn;
  drawn.driver = "Microsoft Print To PDF";
  SpoolerPrinterPort drawnPort = portOn(drawn);
  sendText(drawnPort, "x\r\n");
  drawnPort.finish();
  EXPECT_EQ(drawnPort.report().job, 7);
}

TEST(SpoolerPrinting, ADriverThatRefusesTheDocumentIsAFault) {
  FakeSpooler spooler;
  spooler.driver = "Microsoft Print To PDF";
  spooler.pages.opens = false;
  SpoolerPrinterPort port = portOn(spooler);
  port.send('x');
  EXPECT_EQ(describe(port.status()), describe(PrinterStatus{false, true, false}));
  EXPECT_EQ(port.report().cause, "the printer's driver refused the document");
  // There is no "follow", as no job came about, but the spooler's printer was opened and must
  // still be closed.
  EXPECT_EQ(spooler.calls, (std::vector<std::string>{"open", "end"}));

  FakeSpooler noJob;
  noJob.driver = "Microsoft Print To PDF";
  // Here the page printer opens but startDocument gives job number 0, which means no job. What was
  // opened must still be ended once.
  noJob.pages.job = 0;
  SpoolerPrinterPort second = portOn(noJob);
  second.send('x');
  EXPECT_TRUE(second.status().fault);
  EXPECT_EQ(noJob.pages.ends, 1);
}

TEST(SpoolerPrinting, AFailedDrawingIsNotAnswering) {
  FakeSpooler spooler;
  spooler.driver = "Microsoft Print To PDF";
  spooler.pages.drawsText = false;
  SpoolerPrinterPort port = portOn(spooler);
  sendText(port, "line\r\n");
  EXPECT_TRUE(port.status().timedOut);
}

// The last page and the document's end reach the driver only when the run
// ends: a refusal then must still stop the run, not pass for success.
TEST(SpoolerPrinting, ADrawnDocumentRefusedAtItsEndIsSeenWhenTheRunConfirms) {
  // Each pass refuses one step only: true fails endPage and accepts the document's end, false does
  // the reverse. Either one alone must show.
  for (const bool lastPageRefused : {true, false}) {
    FakeSpooler spooler;
    spooler.driver = "Microsoft Print To PDF";
    spooler.pages.endsPages = !lastPageRefused;
    spooler.pages.endsDocument = lastPageRefused;
    SpoolerPrinterPort port = portOn(spooler, [] { return 0L; });
    sendText(port, "last line\r\n");
    EXPECT_EQ(describe(port.status()), "");
    port.confirm();
    EXPECT_TRUE(port.status().timedOut) << lastPageRefused;
    port.finish();
    // confirm() has already ended the document, and the failure there must not make finish() end
    // it a second time.
    EXPECT_EQ(spooler.pages.ends, 1);
  }
}

TEST(SpoolerPrinting, RawPrintingIsAskedForByTheWordRaw) {
  EXPECT_EQ(rawPrintingAsked("raw"), RawPrinting::Always);
  EXPECT_EQ(rawPrintingAsked("RAW"), RawPrinting::Always);
  // The word must match as a whole, whatever its letter case: a trailing space or an extra letter
  // falls back to the choice by driver.
  for (const char* other : {"", "drawn", "raw ", "1", "rawx"}) {
    EXPECT_EQ(rawPrintingAsked(other), RawPrinting::ForTextDrivers) << '"' << other << '"';
  }
}

struct ReportCase {
  const char* name;
  SpoolerReport report;
  PrinterStatus expected;
};

// No job is asked about, so the missing job does not count and the status rests on the printer's
// bits alone.
SpoolerReport printer(DWORD status, DWORD attributes = 0) {
  return {true, status, attributes, false, false, 0};
}
// The job is asked about and found on a printer with no bits set, so whatever the status shows
// comes from the job.
SpoolerReport job(DWORD status) { return {true, 0, 0, true, true, status}; }

// The three flags stand for paper out, fault and not answering, in that order.
constexpr PrinterStatus kReady{};
constexpr PrinterStatus kOutOfPaper{true, false, false};
constexpr PrinterStatus kFault{false, true, false};
constexpr PrinterStatus kNotAnswering{false, false, true};

// Busy or printing bits are no trouble and leave the printer ready, and conditions do not hide one
// another: paper out beside an error sets both flags. The last case differs from a ready job in
// jobFound alone, which is enough for a fault.
const ReportCase kReportCases[] = {
    {"ready", printer(0), kReady},
    {"no answer", SpoolerReport{}, kNotAnswering},
    {"paper out", printer(PRINTER_STATUS_PAPER_OUT), kOutOfPaper},
    {"paper problem", printer(PRINTER_STATUS_PAPER_PROBLEM), kOutOfPaper},
    {"printer error", printer(PRINTER_STATUS_ERROR), kFault},
    {"paused", printer(PRINTER_STATUS_PAUSED), kFault},
    {"paper jam", printer(PRINTER_STATUS_PAPER_JAM), kFault},
    {"user intervention", printer(PRINTER_STATUS_USER_INTERVENTION), kFault},
    {"being deleted", printer(PRINTER_STATUS_PENDING_DELETION), kFault},
    {"offline", printer(PRINTER_STATUS_OFFLINE), kNotAnswering},
    {"not available", printer(PRINTER_STATUS_NOT_AVAILABLE), kNotAnswering},
    {"working offline", printer(0, PRINTER_ATTRIBUTE_WORK_OFFLINE), kNotAnswering},
    {"busy and printing", printer(PRINTER_STATUS_BUSY | PRINTER_STATUS_PRINTING), kReady},
    {"paper out beside an error",
     printer(PRINTER_STATUS_PAPER_OUT | PRINTER_STATUS_ERROR),
     {true, true, false}},
    {"job printing", job(JOB_STATUS_PRINTING | JOB_STATUS_SPOOLING), kReady},
    {"job out of paper", job(JOB_STATUS_PAPEROUT), kOutOfPaper},
    {"job in error", job(JOB_STATUS_ERROR), kFault},
    {"job paused", job(JOB_STATUS_PAUSED), kFault},
    {"job deleted", job(JOB_STATUS_DELETED), kFault},
    {"job being deleted", job(JOB_STATUS_DELETING), kFault},
    {"job blocked", job(JOB_STATUS_BLOCKED_DEVQ), kFault},
    {"job offline", job(JOB_STATUS_OFFLINE), kNotAnswering},
    {"job gone", {true, 0, 0, true, false, 0}, kFault},
};

TEST(SpoolerStatus, StandsForThePortsStatus) {
  for (const ReportCase& c : kReportCases) {
    EXPECT_EQ(describe(printerStatusFromSpooler(c.report)), describe(c.expected)) << c.name;
  }
}

// The printer that -P names is asked for before the first question: only
// the spooler's word that it has none makes it missing, and nothing is
// opened or started for the question.
TEST(SpoolerPort, ANamedPrinterIsAskedForBeforeAnyJob) {
  struct Case {
    std::optional<NamedPrinter> named;
    bool cannotSay;
    bool missing;
    std::vector<std::string> calls;
  };
  // "papr" comes twice: the spooler's clear no makes it missing, while a spooler that cannot say
  // lets the run go on. Without a name there is no question at all.
  const Case cases[] = {
      {NamedPrinter{"papr", "-P"}, false, true, {"ask papr"}},
      {NamedPrinter{"office", "-d"}, false, false, {"ask office"}},
      {NamedPrinter{"papr", "-P"}, true, false, {"ask papr"}},
      {std::nullopt, false, false, {}},
  };
  for (const Case& c : cases) {
    FakeSpooler spooler;
    spooler.cannotSay = c.cannotSay;
    SpoolerPrinterPort port(spooler, spooler.pages, RawPrinting::ForTextDrivers, {}, c.named);
    const PrinterCheck check = port.checkNamedPrinter();
    EXPECT_EQ(check.missing, c.missing);
    EXPECT_EQ(check.interruptedBy, 0);
    EXPECT_EQ(check.hint.find("Printers folder") != std::string::npos, c.missing) << check.hint;
    // The whole list is compared, so an "open" or "start" made along with the question would fail
    // the test.
    EXPECT_EQ(spooler.calls, c.calls);
  }
}

}  // namespace
}  // namespace rr::test
