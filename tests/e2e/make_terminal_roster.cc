// Writes the roster of the terminal end-to-end test: a pilot whose name
// holds byte 27, one whose name holds byte 12, and a header that claims one
// more record than the file holds, so that the run ends in an error stop.
//   make-terminal-roster [FILE]
#include <fstream>
#include <iostream>
#include <string>

#include "sample_roster.h"

int main(int argc, char** argv) {
  const std::string path = argc > 1 ? argv[1] : "ROSTER.DAT";
  using rr::sample::PilotBuilder;
  const std::vector<PilotBuilder> pilots = {
      PilotBuilder().name("Esc\x1bName").side(1).rank(1).squadron(25).joined(10).lastMission(12).missions(20),
      PilotBuilder().name("Bad\x0cName").side(0).rank(1).squadron(3).joined(10).lastMission(12).missions(20),
  };
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << rr::sample::rosterBytes(pilots, static_cast<int>(pilots.size()) + 1);
  if (!file.flush()) {
    std::cerr << "make-terminal-roster: cannot write " << path << "\n";
    return 1;
  }
  return 0;
}
