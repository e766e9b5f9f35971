// The program with a print service answer timeout of one second instead of
// five, for the printing tests that freeze the service: each such case
// waits out one timeout.
#include "app/command_line.h"
#include "posix/posix_system.h"

int main(int argc, char** argv) {
  const rr::ProgramOptions options = rr::parseProgramOptions(argc, argv);
  const std::unique_ptr<rr::System> system = rr::openPosixSystem(
      {.printAnswerTimeout = std::chrono::seconds(1), .printer = options.printer, .job = options.job});
  return rr::runProgram(options, *system);
}
