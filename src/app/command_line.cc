#include "app/command_line.h"

#include <string>
#include <vector>

#include "app/run_summary.h"
#include "app/version.h"

namespace rr {
namespace {

constexpr std::string_view kHelp =
    "Usage: roster-report [OPTION]\n"
    "Walk the pilots of the career roster ROSTER.DAT in the current folder and\n"
    "write a report for each pilot you ask for: the long stats sheet or a\n"
    "one-line table row, to the printer or to a text file. The program asks\n"
    "its questions on the screen; it never writes to the roster.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and the printing this build has, and exit\n"
    "\n"
    "Without an option the run starts at once.\n"
    "The full manual: " ROSTER_MANUAL_REFERENCE "\n";

std::string versionText(std::string_view printing) {
  return "roster-report " + std::string(kProgramVersion) + "\nPrinting: " + std::string(printing) +
         "\n"
         "Copyright (C) 2026 The roster-report team.\n"
         "License MIT: <https://opensource.org/licenses/MIT>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

// Writes an answer to an option; a text that did not reach standard output
// is reported on standard error, as command-line tools do.
RunOutcome answer(Platform& platform, std::string_view text) {
  platform.standardOutput.write(text);
  const std::string failure = platform.standardOutput.failure();
  if (failure.empty()) return {};
  platform.standardError.write("roster-report: write error: " + failure + "\n");
  return {kWriteErrorExitStatus, 0};
}

}  // namespace

RunOutcome runMain(std::span<const std::string_view> arguments, Platform& platform,
                   std::string_view printing) {
  if (arguments.empty()) return runRosterReport(platform);
  if (arguments.size() == 1) {
    if (arguments[0] == "--help" || arguments[0] == "-h") return answer(platform, kHelp);
    if (arguments[0] == "--version" || arguments[0] == "-V") return answer(platform, versionText(printing));
  }
  // The argument is not echoed: its bytes could drive the terminal.
  platform.standardError.write(
      "roster-report: unknown argument; it works on ROSTER.DAT in the current folder "
      "(see roster-report --help)\n");
  return {kUsageExitStatus, 0};
}

int runProgram(int argc, char** argv, System& system) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const RunOutcome outcome = runMain(arguments, system.platform(), system.printing());
  if (outcome.signal != 0) system.endBySignal(outcome.signal);
  system.restore();
  writeClosingLines(outcome, system.platform().standardError, system.standardErrorIsTerminal());
  return outcome.exitStatus;
}

}  // namespace rr
