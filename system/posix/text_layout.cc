#include "posix/text_layout.h"

#include <algorithm>

namespace rr {
namespace {

constexpr int kColumns = 80;
constexpr int kLinesPerInch = 6;
constexpr int kHundredthsPerInch = 2540;
constexpr int kPointsPerInch = 72;
// Pitches in tenths of a character an inch, the largest letters first.
constexpr int kPitches[] = {100, 120, 150, 170};

// Points from hundredths of a millimetre, rounded down: a margin a little
// smaller than the printer's leaves the columns a little more room.
int points(int hundredths) { return std::max(0, hundredths) * kPointsPerInch / kHundredthsPerInch; }

std::string tenths(int pitch) {
  std::string text = std::to_string(pitch / 10);
  if (pitch % 10 != 0) text += "." + std::to_string(pitch % 10);
  return text;
}

}  // namespace

// The filter takes (width - left - right) / 72 x cpi columns, whole ones:
// 80 columns fit where the printable width in points times the pitch in
// tenths is at least 80 x 72 x 10.
std::vector<std::pair<std::string, std::string>> textLayoutOptions(const PaperArea& paper) {
  const int left = points(paper.left);
  const int right = points(paper.right);
  const int printable = std::max(1, points(paper.width) - left - right);
  constexpr int kNeeded = kColumns * kPointsPerInch * 10;
  int pitch = (kNeeded + printable - 1) / printable;  // tenths, rounded up
  for (const int usual : kPitches) {
    if (usual * printable >= kNeeded) {
      pitch = usual;
      break;
    }
  }
  return {{"cpi", tenths(pitch)},
          {"lpi", std::to_string(kLinesPerInch)},
          {"page-left", std::to_string(left)},
          {"page-right", std::to_string(right)},
          {"page-top", std::to_string(points(paper.top))},
          {"page-bottom", std::to_string(points(paper.bottom))}};
}

}  // namespace rr
