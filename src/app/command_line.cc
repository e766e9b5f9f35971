#include "app/command_line.h"

#include <string>
#include <vector>

#include "app/version.h"

namespace rr {
namespace {

constexpr std::string_view kHelp =
    "Usage: roster-report\n"
    "\n"
    "Walks the pilots of the career roster ROSTER.DAT in the current folder\n"
    "one by one and writes a report for each pilot you ask for: the long\n"
    "stats sheet or a one-line table row, to the printer or to a text file.\n"
    "The program asks its questions on the screen; it takes no arguments and\n"
    "never writes to the roster.\n"
    "\n"
    "  --help     show this text and end\n"
    "  --version  show the version and end\n";

}  // namespace

RunOutcome runMain(std::span<const std::string_view> arguments, Platform& platform) {
  if (arguments.empty()) return runRosterReport(platform);
  if (arguments.size() == 1 && arguments[0] == "--help") {
    platform.standardOutput.write(kHelp);
    return {};
  }
  if (arguments.size() == 1 && arguments[0] == "--version") {
    platform.standardOutput.write("roster-report " + std::string(kProgramVersion) + "\n");
    return {};
  }
  platform.standardError.write(
      "roster-report: takes no arguments; it works on ROSTER.DAT in the current folder "
      "(see roster-report --help)\n");
  return {kUsageExitStatus, 0};
}

int runProgram(int argc, char** argv, System& system) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const RunOutcome outcome = runMain(arguments, system.platform());
  if (outcome.signal != 0) system.endBySignal(outcome.signal);
  system.restore();
  return outcome.exitStatus;
}

}  // namespace rr
