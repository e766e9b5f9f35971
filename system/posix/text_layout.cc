#include "posix/text_layout.h"

#include <algorithm>

namespace rr {
namespace {

constexpr int kColumns = 80;
constexpr int kLinesPerInch = 6;
constexpr int kHundredthsPerInch = 2540;
constexpr int kPointsPerInch = 72;
// Pitches in hundredths of a character an inch: the largest letters are 10
// characters an inch, and a paper too narrow for them takes the pitch, to
// a hundredth, that just fits (about 10.3 on A4).
constexpr long long kWidestPitch = 1000;

// Points from hundredths of a millimetre, rounded down: a margin a little
// smaller than the printer's leaves the columns a little more room.
int points(int hundredths) { return std::max(0, hundredths) * kPointsPerInch / kHundredthsPerInch; }

// "10", "10.3", "10.31": the filter reads a decimal fraction.
std::string hundredths(long long pitch) {
  std::string text = std::to_string(pitch / 100);
  const long long fraction = pitch % 100;
  if (fraction == 0) return text;
  text += fraction < 10 ? ".0" : ".";
  text += std::to_string(fraction % 10 == 0 ? fraction / 10 : fraction);
  return text;
}

// The smallest pitch at which 80 columns fit `printable` points, and no
// smaller than 10: the filter takes printable / 72 x cpi columns, whole
// ones. A fractional pitch that fits exactly is taken a hundredth
// smaller, as the filter's floating point may find a hair under 80.
long long pitchFor(int printable) {
  constexpr long long kNeeded = static_cast<long long>(kColumns) * kPointsPerInch * 100;
  long long pitch = (kNeeded + printable - 1) / printable;  // rounded up
  if (pitch % 100 != 0 && pitch * printable == kNeeded) ++pitch;
  return std::max(kWidestPitch, pitch);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> textLayoutOptions(const PaperArea& paper) {
  const int left = points(paper.left);
  const int right = points(paper.right);
  const int printable = std::max(1, points(paper.width) - left - right);
  return {{"cpi", hundredths(pitchFor(printable))},
          {"lpi", std::to_string(kLinesPerInch)},
          {"page-left", std::to_string(left)},
          {"page-right", std::to_string(right)},
          {"page-top", std::to_string(points(paper.top))},
          {"page-bottom", std::to_string(points(paper.bottom))}};
}

}  // namespace rr
