#include "windows/drawn_document.h"

#include <algorithm>

#include "windows/wide_text.h"

namespace rr {
namespace {

constexpr int kPointsPerInch = 72;
// A font's widths are whole dots: a font that came out a dot too wide is
// made smaller, a few times at most.
constexpr int kFittingTries = 8;

}  // namespace

int DrawnDocument::start(std::string_view printerName, std::string_view documentName) {
  if (!printer_.open(printerName)) return 0;
  opened_ = true;
  if (!layOut()) return 0;
  return printer_.startDocument(documentName);
}

// The font is the largest whose 80 columns fit the width and whose letters
// fit 66 lines down the page, as a typewriter's type fits its line; below
// the smallest readable size the page takes fewer lines instead. The lines
// are spread over the whole height, the columns centred across the width.
bool DrawnDocument::layOut() {
  const PageArea area = printer_.area();
  if (area.width <= 0 || area.height <= 0) return false;
  const int probe = std::max(area.dotsPerInch, kPointsPerInch);
  const int probeAdvance = printer_.selectFont(probe);
  if (probeAdvance <= 0) return false;
  const int fitsWidth = std::max(1, static_cast<int>(static_cast<long long>(probe) * area.width /
                                                     (static_cast<long long>(kColumns) * probeAdvance)));
  const int smallest = std::max(1, area.dotsPerInch * kSmallestPoints / kPointsPerInch);
  int em = std::min(fitsWidth, area.height / kLinesPerPage);
  if (em < smallest) em = std::min(fitsWidth, smallest);
  int advance = printer_.selectFont(em);
  for (int tries = 0; advance * kColumns > area.width && em > 1 && tries < kFittingTries; ++tries) {
    advance = printer_.selectFont(--em);
  }
  if (advance <= 0) return false;
  layout_.em = em;
  layout_.linesPerPage = std::clamp(area.height / em, 1, kLinesPerPage);
  layout_.lineSpacing = area.height / layout_.linesPerPage;
  layout_.left = std::max(0, (area.width - kColumns * advance) / 2);
  return true;
}

bool DrawnDocument::add(std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '\r': drawSegment(); break;
      case '\n': endLine(); break;
      case '\f': formFeed(); break;
      default: segment_ += c;
    }
  }
  return !failed_;
}

// A carriage return takes the line back to its first column: what follows
// is drawn over what stands there, as a printer would print it.
void DrawnDocument::drawSegment() {
  if (!segment_.empty() && !failed_) {
    if (!pageOpen_) {
      pageOpen_ = printer_.startPage();
      failed_ = !pageOpen_;
    }
    const std::wstring text = widen(segment_).value_or(std::wstring());
    failed_ = failed_ || !printer_.drawText(layout_.left, line_ * layout_.lineSpacing, text);
  }
  segment_.clear();
}

void DrawnDocument::endLine() {
  drawSegment();
  if (++line_ == layout_.linesPerPage) endPage();
}

void DrawnDocument::formFeed() {
  drawSegment();
  endPage();
}

void DrawnDocument::endPage() {
  line_ = 0;
  if (!pageOpen_) return;
  pageOpen_ = false;
  failed_ = !printer_.endPage() || failed_;
}

bool DrawnDocument::finish() {
  drawSegment();
  endPage();
  if (opened_) failed_ = !printer_.end() || failed_;
  opened_ = false;
  return !failed_;
}

}  // namespace rr
