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

// The largest paper that makes sense, in hundredths of a millimetre.
constexpr long long kLargestPaper = 10'000'000;

// Points from hundredths of a millimetre, rounded down: a margin a little
// smaller than the printer's leaves the columns a little more room. In 64
// bits, so that no int overflows on the way.
int points(int hundredths) {
  return static_cast<int>(std::max(0LL, static_cast<long long>(hundredths)) * kPointsPerInch /
                          kHundredthsPerInch);
}

// A side of the paper and its two margins: a size that any printer could
// take, and margins that leave some of it to print on.
bool sensibleSide(int size, int before, int after) {
  return size > 0 && size <= kLargestPaper && before >= 0 && after >= 0 &&
         static_cast<long long>(before) + after < size;
}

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

PaperArea sensiblePaper(const PaperArea& told) {
  const bool sensible =
      sensibleSide(told.width, told.left, told.right) && sensibleSide(told.length, told.top, told.bottom);
  return sensible ? told : kPaperNotTold;
}

std::vector<std::pair<std::string, std::string>> textLayoutOptions(const PaperArea& told) {
  const PaperArea paper = sensiblePaper(told);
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
