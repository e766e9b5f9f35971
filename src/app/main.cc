// The program's entry: the real machine's platform handed to the program.
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/run_summary.h"
#include "platform/system.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const std::unique_ptr<rr::System> system = rr::openSystem();
  const rr::RunOutcome outcome = rr::runMain(arguments, system->platform(), system->printing());
  if (outcome.signal != 0) system->endBySignal(outcome.signal);
  system->restore();
  rr::writeClosingLines(outcome, system->platform().standardError, system->standardErrorIsTerminal());
  return outcome.exitStatus;
}
