// A page printer that keeps what is drawn, page by page, and fails on
// demand. Its font is Courier's shape: a character cell 0.6 em wide.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "windows/page_printer.h"
#include "windows/wide_text.h"

namespace rr::test {

struct DrawnLine {
  int x = 0;
  int y = 0;
  std::string text;  // UTF-8
  bool operator==(const DrawnLine&) const = default;
};

class FakePagePrinter : public PagePrinter {
 public:
  bool open(std::string_view printer) override {
    opened = std::string(printer);
    return opens;
  }
  PageArea area() override { return page; }
  int selectFont(int em) override {
    fonts.push_back(em);
    return em * 3 / 5 + extraDots;
  }
  int startDocument(std::string_view name) override {
    document = std::string(name);
    return job;
  }
  bool startPage() override {
    pages.emplace_back();
    pageOpen = true;
    return startsPages;
  }
  bool drawText(int x, int y, std::wstring_view text) override {
    if (!pageOpen) outsideAPage = true;
    if (!pages.empty()) pages.back().push_back({x, y, narrow(text)});
    return drawsText;
  }
  bool endPage() override {
    pageOpen = false;
    return endsPages;
  }
  bool end() override {
    ++ends;
    return endsDocument;
  }

  // Letter at 300 dots an inch, less the margins the printer cannot reach.
  PageArea page{2400, 3000, 300};
  int extraDots = 0;  // hinting that widens every cell
  int job = 7;
  bool opens = true;
  bool startsPages = true;
  bool drawsText = true;
  bool endsPages = true;
  bool endsDocument = true;

  std::string opened;
  std::string document;
  std::vector<int> fonts;
  std::vector<std::vector<DrawnLine>> pages;
  bool pageOpen = false;
  bool outsideAPage = false;
  int ends = 0;
};

}  // namespace rr::test
