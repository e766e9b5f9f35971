// How a queue's text filter lays the report out on its paper: the pitch
// that keeps a line of 80 columns on one printed line, and the margins the
// pitch was chosen for, handed to the filter as the job's options.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace rr {

// The paper and the margins that the printer cannot print on, in
// hundredths of a millimetre, as the print service gives them.
struct PaperArea {
  int width = 0;
  int length = 0;
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

// A4 with the margins of a text filter that is told nothing (a quarter of
// an inch across, half an inch down): the layout for a queue that does not
// tell its paper, narrower than Letter, so that 80 columns fit on either.
inline constexpr PaperArea kPaperNotTold{21000, 29700, 635, 635, 1270, 1270};

// The paper as told when it makes sense: sizes above zero and no larger
// than any printer's paper (100 m), margins of zero or more that leave room
// to print between them. Otherwise the paper is taken as not told
// (kPaperNotTold): a service's nonsense neither overflows the layout's
// arithmetic nor bends its pitch.
PaperArea sensiblePaper(const PaperArea& told);

// The job's options for the text filter, for the paper that sensiblePaper()
// makes of `paper`: cpi, lpi and the page margins in
// points. The letters are as large as the paper allows: 10 characters an
// inch where 80 columns fit between the margins (Letter, Legal), else the
// pitch, to a hundredth, at which they just fit (A4 takes about 10.3).
std::vector<std::pair<std::string, std::string>> textLayoutOptions(const PaperArea& paper);

}  // namespace rr
