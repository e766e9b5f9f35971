// Writes the roster of the printing tests: the sample's pilots, two of them
// with names in code-page letters, "Jürgen Mäßig" and "François Léger",
// which a queue with a driver must print as those letters.
//   make-print-roster [FILE]
#include <fstream>
#include <iostream>
#include <string>

#include "sample_roster.h"

int main(int argc, char** argv) {
  const std::string path = argc > 1 ? argv[1] : "ROSTER.DAT";
  std::vector<rr::sample::PilotBuilder> pilots = rr::sample::samplePilots();
  pilots.at(1).name("J\x81rgen M\x84\xE1ig");
  pilots.at(4).name("Fran\x87ois L\x82ger");
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << rr::sample::rosterBytes(pilots);
  if (!file.flush()) {
    std::cerr << "make-print-roster: cannot write the roster\n";
    return 1;
  }
  return 0;
}
