// The program's entry: it hands the real machine's system to the program,
// with the options that the system's parser read.
#include "app/command_line.h"

int main(int argc, char** argv) {
  const rr::ProgramOptions options = rr::parseProgramOptions(argc, argv);
  const std::unique_ptr<rr::System> system = rr::openSystem(options);
  return rr::runProgram(options, *system);
}
