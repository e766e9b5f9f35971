// The GDI calls that drawing a document on a printer needs, behind an
// interface so that the drawn pages are tested with a fake.
#pragma once

#include <string_view>

namespace rr {

// The page's printable area in the printer's own units (dots), and how
// many of them make an inch down the page.
struct PageArea {
  int width = 0;
  int height = 0;
  int dotsPerInch = 0;
};

class PagePrinter {
 public:
  virtual ~PagePrinter() = default;
  // Opens a drawing context on the printer of that name; false when its
  // driver gives none.
  virtual bool open(std::string_view printer) = 0;
  virtual PageArea area() = 0;
  // Selects a fixed-pitch font whose letters are `em` dots high and tells
  // the width of its character cell; 0 when there is no such font.
  virtual int selectFont(int em) = 0;
  // Starts one document under `name`: the spooler's job number, 0 when
  // refused.
  virtual int startDocument(std::string_view name) = 0;
  virtual bool startPage() = 0;
  // Draws text in the selected font, its cell's top left corner at (x, y).
  virtual bool drawText(int x, int y, std::wstring_view text) = 0;
  virtual bool endPage() = 0;
  // Ends the document when one was started, and closes the context; false
  // when the driver refused the document's end (its last page is lost).
  virtual bool end() = 0;
};

}  // namespace rr
