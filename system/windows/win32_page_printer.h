// Drawing on a printer of the machine: a GDI device context of its driver,
// Courier New for the text.
#pragma once

#include "windows/page_printer.h"
#include "windows/spooler_job_settings.h"

namespace rr {

class Win32PagePrinter : public PagePrinter {
 public:
  // The context is made with these job settings over the printer's own.
  explicit Win32PagePrinter(SpoolerJobSettings settings = {}) : settings_(settings) {}
  ~Win32PagePrinter() override;

  bool open(std::string_view printer) override;
  PageArea area() override;
  int selectFont(int em) override;
  int startDocument(std::string_view name) override;
  bool startPage() override;
  bool drawText(int x, int y, std::wstring_view text) override;
  bool endPage() override;
  bool end() override;

 private:
  SpoolerJobSettings settings_;
  void* context_ = nullptr;  // the HDC of CreateDCW
  void* font_ = nullptr;     // the HFONT selected into it
  void* firstFont_ = nullptr;
  bool documentStarted_ = false;
};

}  // namespace rr
