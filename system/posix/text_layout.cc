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

std::string tenths(int pitch) {
  std::string text = std::to_string(pitch / 10);
  if (pitch % 10 != 0) text += "." + std::to_string(pitch % 10);
  return text;
}

}  // namespace

PaperArea sensiblePaper(const PaperArea& told) {
  const bool sensible =
      sensibleSide(told.width, told.left, told.right) && sensibleSide(told.length, told.top, told.bottom);
  return sensible ? told : kPaperNotTold;
}

// The filter takes (width - left - right) / 72 x cpi columns, whole ones:
// 80 columns fit where the printable width in points times the pitch in
// tenths is at least 80 x 72 x 10.
std::vector<std::pair<std::string, std::string>> textLayoutOptions(const PaperArea& told) {
  const PaperArea paper = sensiblePaper(told);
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
