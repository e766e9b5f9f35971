// Writes the benchmark's roster: 255 pilots whose fields are drawn evenly
// over their whole ranges, so that every name, mask width and block length
// the reports know comes up, unlike the sample's dozen pilots over and over.
// The draw is seeded: every run makes the same file. It never replaces a
// file that is there.
//   make-bench-roster FILE
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "roster/record_layout.h"
#include "sample_roster.h"

namespace {

constexpr std::size_t kPilots = 255;
constexpr int kDecorationBytes = 9;
constexpr int kAceBytes = 25;

class Draw {
 public:
  // A whole number from `low` to `high`, each as likely.
  int between(int low, int high) {
    return low + static_cast<int>(next_() % static_cast<unsigned>(high - low + 1));
  }
  bool oneIn(int chances) { return between(1, chances) == 1; }

 private:
  std::mt19937 next_{1915};
};

std::string capitals(Draw& draw) {
  std::string name(static_cast<std::size_t>(draw.between(4, 16)), 'A');
  for (char& letter : name) letter = static_cast<char>('A' + draw.between(0, 25));
  return name;
}

rr::sample::PilotBuilder pilot(Draw& draw) {
  rr::sample::PilotBuilder pilot;
  pilot.name(capitals(draw))
      .side(draw.between(0, 1))
      .rank(draw.between(0, 3))
      .status(draw.between(0, 3))
      .aircraft(draw.between(0, 33))
      .lastMission(draw.between(0, 35))
      .missions(draw.between(1, 255))
      .squadron(draw.between(0, 33))
      .joined(draw.between(0, 35))
      .frenchUnitMissions(draw.between(0, 9))
      .boardsOfInquiry(draw.between(0, 3));
  for (int i = 0; i < kDecorationBytes; ++i)
    pilot.byte(rr::record::kDecorations.position + i, draw.between(0, 2));
  pilot.points(draw.between(0, 65535))
      .personal(draw.between(0, 80), draw.between(1, 2), 0)
      .unit(draw.between(0, 900), draw.between(1, 2), 0)
      .unitLosses(draw.between(0, 60));
  for (int i = 0; i < kAceBytes; ++i) pilot.byte(rr::record::kAceKills.position + i, draw.oneIn(4) ? 1 : 0);
  return pilot;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make-bench-roster FILE\n";
    return 2;
  }
  std::error_code ignored;
  if (std::filesystem::symlink_status(argv[1], ignored).type() != std::filesystem::file_type::not_found) {
    std::cerr << "make-bench-roster: the file is already there; nothing written\n";
    return 1;
  }
  Draw draw;
  std::vector<rr::sample::PilotBuilder> pilots;
  pilots.reserve(kPilots);
  for (std::size_t i = 0; i < kPilots; ++i) pilots.push_back(pilot(draw));
  std::ofstream file(argv[1], std::ios::binary);
  file << rr::sample::rosterBytes(pilots);
  if (!file.flush()) {
    std::cerr << "make-bench-roster: cannot write the file\n";
    return 1;
  }
  return 0;
}
