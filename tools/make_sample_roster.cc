// Writes a sample roster file of invented pilots.
//   make-sample-roster [FILE] [--pilots N]
// FILE defaults to ROSTER.DAT; --pilots repeats the sample up to N pilots.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "sample_roster.h"

int main(int argc, char** argv) {
  std::string path = "ROSTER.DAT";
  int pilots = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--pilots" && i + 1 < argc) {
      pilots = std::atoi(argv[++i]);
    } else {
      path = argument;
    }
  }
  const auto roster = pilots > 0 ? rr::sample::manyPilots(pilots) : rr::sample::samplePilots();
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << rr::sample::rosterBytes(roster);
  if (!file.flush()) {
    std::cerr << "make-sample-roster: cannot write " << path << "\n";
    return 1;
  }
  return 0;
}
