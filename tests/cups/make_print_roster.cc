// Writes the roster of the printing tests: the sample's pilots, two of them
// with names in code-page letters, "Jürgen Mäßig" and "François Léger",
// which a queue with a driver must print as those letters.
//   make-print-roster [FILE] [--layout]
// With --layout, the roster of the paper cases instead: a pilot whose
// second sheet line is 79 columns long (squadron 9, joined in month 0:
// "... stationed at Not Yet Activated."), one whose name holds CR, LF and
// FF, and two more, four sheets in all.
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "sample_roster.h"

namespace {

std::vector<rr::sample::PilotBuilder> layoutPilots() {
  using rr::sample::PilotBuilder;
  return {PilotBuilder().name("Wide Line").side(1).squadron(9).joined(0).lastMission(0).missions(4),
          PilotBuilder().name("Ann\rBe\nCarl\fDora").side(0).squadron(17).missions(7),
          PilotBuilder().name("Emil Funk").side(0).squadron(18).missions(2),
          PilotBuilder().name("Gus Hale").side(1).squadron(3).missions(9)};
}

}  // namespace

int main(int argc, char** argv) {
  const std::string path = argc > 1 ? argv[1] : "ROSTER.DAT";
  const bool layout = argc > 2 && std::string_view(argv[2]) == "--layout";
  std::vector<rr::sample::PilotBuilder> pilots = layout ? layoutPilots() : rr::sample::samplePilots();
  if (!layout) {
    pilots.at(1).name("J\x81rgen M\x84\xE1ig");
    pilots.at(4).name("Fran\x87ois L\x82ger");
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << rr::sample::rosterBytes(pilots);
  if (!file.flush()) {
    std::cerr << "make-print-roster: cannot write the roster\n";
    return 1;
  }
  return 0;
}
