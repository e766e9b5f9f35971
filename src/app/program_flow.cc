/*
 * Runs the question-and-answer report from the roster's count to the outcome that the caller turns
 * into closing lines and an exit status. RosterWalk holds the run's state: it asks for layout and
 * channel once, then offers the pilots one by one and writes the wanted reports to the chosen
 * channel. Stops and interruptions travel as exceptions to runRosterReport(), which then shuts the
 * walk down and, where needed, takes its summary.
 */
#include "app/program_flow.h"

#include "app/error_line.h"
#include "app/run_settings.h"
#include "app/run_summary.h"
#include "output/error_stop.h"
#include "output/output_file.h"
#include "output/prompt_console.h"
#include "reports/reports.h"
#include "roster/roster_file.h"

namespace rr {
namespace {

constexpr AsciiText kLayoutPrompt = "Do you want wnat the long or short printout (l/s)";
constexpr AsciiText kChannelPrompt = "Send output to printer or file (p/f)";
constexpr AsciiText kFileNamePrompt = "What is file name for output";
constexpr AsciiText kReportPrompt = "Do you wish to print his stats (y/n)";

class RosterWalk {
 public:
  RosterWalk(Platform& platform, const RunRequest& request)
      : platform_(platform),
        encoding_(request.encoding),
        outputs_(platform.screen, platform.printer),
        console_(outputs_.screen(), platform.keyboard),
        roster_(platform.files, request.folder) {}

  void run();
  // Ends the run: closes the output file with what it holds, finishes the
  // printing and shows the screen for the last time.
  void shutDown();
  // The rr:: is needed: inside the class the plain name finds this member, not the free function.
  void showErrorStop(const RunStop& stop) { rr::showErrorStop(outputs_.screen(), stop); }
  // Where the reports went: after shutDown(), once the printer has its job.
  RunSummary summary();

 private:
  void askSettings();
  void reportPilot(const Pilot& pilot);

  Platform& platform_;
  FileEncoding encoding_;
  // Must stay declared before console_, which is built from its screen; members are initialized in
  // order of declaration.
  Outputs outputs_;
  PromptConsole console_;
  RosterFile roster_;
  RunSettings settings_;
  ShortReportHeaderMark shortReportHeader_;
  int reports_ = 0;
  bool writingReport_ = false;  // from a report's first item to its last
};

void RosterWalk::run() {
  // Read before the questions, so that a roster whose count cannot be read ends the run before the
  // user has answered anything.
  const int rosterCount = roster_.readRosterCount();
  console_.clearScreen();
  askSettings();
  forEachPilot(roster_, rosterCount, [this](int, const PilotRecord& record, const PilotView& view) {
    reportPilot({record, view});
  });
  // Closed here although shutDown() closes too: a RunStop from this call reaches runRosterReport()
  // and fails the run, while shutDown() swallows it.
  outputs_.file().close();
  if (settings_.channel == OutputChannel::Printer) outputs_.printer().confirm();
}

void RosterWalk::askSettings() {
  // Anything but "s", an empty answer included, chooses the stats sheet; below, anything but "p"
  // chooses the file.
  settings_.layout =
      console_.askLine(kLayoutPrompt) == "s" ? ReportLayout::ShortReport : ReportLayout::StatsSheet;
  if (console_.askLine(kChannelPrompt) == "p") {
    settings_.channel = OutputChannel::Printer;
    return;
  }
  // Set before the name is asked, so that an interruption at that question is already summed up as
  // a file run.
  settings_.channel = OutputChannel::File;
  settings_.outputFileName = console_.askLine(kFileNamePrompt);
  openOutputFile(outputs_.file(), platform_.files, settings_.outputFileName, roster_.name(), encoding_);
}

void RosterWalk::reportPilot(const Pilot& pilot) {
  console_.clearScreen();
  ScreenChannel& screen = outputs_.screen();
  screen.writeText("Next pilot is ");
  screen.writeRosterText(pilot.view.pilotName);
  screen.endLine();
  if (console_.askLine(kReportPrompt) == "n") return;
  showScreenSummary(pilot, screen);
  Channel& out = outputs_.channel(settings_.channel);
  // If a writer throws, the flag stays true and the report is not counted; summary() passes both
  // on.
  writingReport_ = true;
  if (settings_.layout == ReportLayout::ShortReport) {
    writeShortReport(pilot.view, out, shortReportHeader_);
  } else {
    writeStatsSheet(pilot, out, screen);
  }
  writingReport_ = false;
  ++reports_;
  screen.writeText("Hit RETURN for next Pilot");
  screen.endLine();
  // The answer is dropped; the call just waits for the line.
  console_.askLine("");
}

void RosterWalk::shutDown() {
  try {
    outputs_.file().close();
  } catch (const RunStop&) {
    // The run is ending already; the error stop has said what went wrong.
  }
  platform_.printer.finish();
  platform_.screen.finish();
}

RunSummary RosterWalk::summary() {
  RunSummary summary{settings_.layout, settings_.channel, reports_, writingReport_, {}, {}};
  if (settings_.channel == OutputChannel::File) {
    summary.filePath = outputs_.file().path();
  } else {
    summary.printer = platform_.printer.report();
  }
  return summary;
}

}  // namespace

RunOutcome runRosterReport(Platform& platform, const RunRequest& request) {
  RosterWalk walk(platform, request);
  RunOutcome outcome;
  // The walk is built outside the try block, so that the handlers and the shutdown after them can
  // still use it.
  try {
    walk.run();
  } catch (const RunStop& stop) {
    walk.showErrorStop(stop);
    outcome.exitStatus = 1;
    outcome.errorLine = errorLine(stop);
  } catch (const RunInterrupted& interrupted) {
    outcome.exitStatus = 1;
    outcome.signal = interrupted.signal;
  }
  walk.shutDown();
  if (outcome.exitStatus == 0) outcome.summaryLine = summaryLine(walk.summary());
  if (outcome.signal != 0) outcome.interruptionLine = interruptionLine(walk.summary());
  // Checked last, so it can turn a finished run's status 0 into 1; the summary line set above then
  // stays beside the lost-output line.
  if (const std::string lost = platform.standardOutput.failure(); !lost.empty() && outcome.signal == 0) {
    outcome.exitStatus = 1;
    outcome.lostOutputLine = lostOutputLine(lost);
  }
  return outcome;
}

}  // namespace rr
