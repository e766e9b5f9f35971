#include "windows/job_devmode.h"

#include <winspool.h>

namespace rr {

void applyJobSettings(const SpoolerJobSettings& settings, DEVMODEW& mode) {
  if (settings.copies != 0) {
    mode.dmCopies = settings.copies;
    mode.dmFields |= DM_COPIES;
  }
  if (settings.paperSize != 0) {
    // A size by its number: a length, a width or a form's name given
    // before would stand over it.
    mode.dmPaperSize = settings.paperSize;
    constexpr DWORD kOtherSizes = DM_PAPERLENGTH | DM_PAPERWIDTH | DM_FORMNAME;
    mode.dmFields = (mode.dmFields | DM_PAPERSIZE) & ~kOtherSizes;
  }
  if (settings.duplex != 0) {
    mode.dmDuplex = settings.duplex;
    mode.dmFields |= DM_DUPLEX;
  }
}

std::vector<BYTE> jobDevMode(const std::wstring& printer, const SpoolerJobSettings& settings) {
  if (settings.empty()) return {};
  std::wstring name = printer;
  HANDLE handle = nullptr;
  if (!OpenPrinterW(name.data(), &handle, nullptr)) return {};
  std::vector<BYTE> block;
  const LONG size = DocumentPropertiesW(nullptr, handle, name.data(), nullptr, nullptr, 0);
  if (size >= static_cast<LONG>(sizeof(DEVMODEW))) {
    block.resize(static_cast<std::size_t>(size));
    auto* mode = reinterpret_cast<DEVMODEW*>(block.data());
    if (DocumentPropertiesW(nullptr, handle, name.data(), mode, nullptr, DM_OUT_BUFFER) == IDOK) {
      // A driver that cannot merge them still gets them as they are asked.
      applyJobSettings(settings, *mode);
      DocumentPropertiesW(nullptr, handle, name.data(), mode, mode, DM_IN_BUFFER | DM_OUT_BUFFER);
    } else {
      block.clear();
    }
  }
  ClosePrinter(handle);
  return block;
}

}  // namespace rr
