/*
 * Draws a document on a printer through one GDI device context, which open() makes and the other
 * methods share. A caller opens the printer, selects a font and starts the document, then brackets
 * the drawing of each page with startPage() and endPage(). end() closes the document and frees the
 * font and the context; the destructor calls it too.
 */
#include "windows/win32_page_printer.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "windows/job_devmode.h"
#include "windows/wide_text.h"

namespace rr {
namespace {

HDC dc(void* context) { return static_cast<HDC>(context); }

}  // namespace

Win32PagePrinter::~Win32PagePrinter() { end(); }

bool Win32PagePrinter::open(std::string_view printer) {
  const std::optional<std::wstring> name = widen(printer);
  if (!name) return false;
  const std::vector<BYTE> mode = jobDevMode(*name, settings_);
  // An empty mode passes null, which leaves the printer's own settings in force.
  context_ = CreateDCW(L"WINSPOOL", name->c_str(), nullptr,
                       mode.empty() ? nullptr : reinterpret_cast<const DEVMODEW*>(mode.data()));
  if (context_ == nullptr) return false;
  // Text drawn over a carriage return leaves what stands there.
  SetBkMode(dc(context_), TRANSPARENT);
  return true;
}

PageArea Win32PagePrinter::area() {
  return {GetDeviceCaps(dc(context_), HORZRES), GetDeviceCaps(dc(context_), VERTRES),
          GetDeviceCaps(dc(context_), LOGPIXELSY)};
}

int Win32PagePrinter::selectFont(int em) {
  // The negative height asks for the em height and not the cell height. The pitch is fixed, so the
  // width of one M serves for every column: an em of 100 gives about 60.
  HFONT font = CreateFontW(-em, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS,
                           CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FIXED_PITCH | FF_MODERN, L"Courier New");
  if (font == nullptr) return 0;
  HGDIOBJ previous = SelectObject(dc(context_), font);
  // Only the first selection returns the context's original font, which end() must put back; later
  // ones return a font made here.
  if (firstFont_ == nullptr) firstFont_ = previous;
  // The old font goes only after the new one is selected, as GDI does not delete a font still
  // selected into a context.
  if (font_ != nullptr) DeleteObject(static_cast<HFONT>(font_));
  font_ = font;
  SIZE cell{};
  if (!GetTextExtentPoint32W(dc(context_), L"M", 1, &cell)) return 0;
  return static_cast<int>(cell.cx);
}

int Win32PagePrinter::startDocument(std::string_view name) {
  const std::wstring document = widen(name).value_or(L"roster-report");
  DOCINFOW info{};
  info.cbSize = sizeof info;
  info.lpszDocName = document.c_str();
  const int job = StartDocW(dc(context_), &info);
  documentStarted_ = job > 0;
  return documentStarted_ ? job : 0;
}

bool Win32PagePrinter::startPage() { return StartPage(dc(context_)) > 0; }

bool Win32PagePrinter::drawText(int x, int y, std::wstring_view text) {
  return TextOutW(dc(context_), x, y, text.data(), static_cast<int>(text.size())) != 0;
}

bool Win32PagePrinter::endPage() { return EndPage(dc(context_)) > 0; }

bool Win32PagePrinter::end() {
  // A second call, or one without an open context, finds nothing to end and counts as success.
  if (context_ == nullptr) return true;
  const bool ended = !documentStarted_ || EndDoc(dc(context_)) > 0;
  // Putting the first font back releases ours, so that it can be deleted before the context goes.
  if (firstFont_ != nullptr) SelectObject(dc(context_), firstFont_);
  if (font_ != nullptr) DeleteObject(static_cast<HFONT>(font_));
  DeleteDC(dc(context_));
  context_ = nullptr;
  font_ = nullptr;
  firstFont_ = nullptr;
  documentStarted_ = false;
  return ended;
}

}  // namespace rr
