// The program's entry: the real machine's system handed to the program.
#include "app/command_line.h"

int main(int argc, char** argv) {
  const std::unique_ptr<rr::System> system = rr::openSystem();
  return rr::runProgram(argc, argv, *system);
}
