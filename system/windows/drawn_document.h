// The text document of the printer channel's bytes (PrintedText: each byte
// as the glyph the screen shows for it, the report's own line ends and form
// feeds as CR, LF and FF) drawn as pages, for a printer whose driver takes
// no raw text: one line of text for each line, in a fixed-pitch font
// that fits 80 columns across the printable width and 66 lines down it
// where a readable font can. A form feed ends the page, and so does its
// 66th line; a page is started only when something is drawn on it, so no
// page comes out blank.
#pragma once

#include <string>
#include <string_view>

#include "windows/page_printer.h"

namespace rr {

// Where lines go on the page: the font's letter height, the left edge of
// the 80 columns, the distance between two lines and how many make a page.
struct PageLayout {
  int em = 0;
  int left = 0;
  int lineSpacing = 0;
  int linesPerPage = 0;
};

class DrawnDocument {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kLinesPerPage = 66;
  // A font smaller than this (in points) is not readable: a page too
  // short for 66 lines of it takes fewer lines.
  static constexpr int kSmallestPoints = 6;

  explicit DrawnDocument(PagePrinter& printer) : printer_(printer) {}

  // Opens the printer, lays out its page and starts the document: the
  // spooler's job number, 0 when the printer or its driver refused.
  int start(std::string_view printerName, std::string_view documentName);
  // Draws the document's text; false once the printer refused a page or a line.
  bool add(std::string_view text);
  // Draws what is left of the last line and ends the page and the
  // document. False
  // once the printer refused a page, a line or the document's end; a
  // second call does nothing more.
  bool finish();
  const PageLayout& layout() const { return layout_; }

 private:
  bool layOut();
  void drawSegment();
  void endLine();
  void formFeed();
  void endPage();

  PagePrinter& printer_;
  PageLayout layout_;
  std::string segment_;  // the line's text since its start or its last CR
  int line_ = 0;         // the line on the page, from 0
  bool opened_ = false;
  bool pageOpen_ = false;
  bool failed_ = false;
};

}  // namespace rr
