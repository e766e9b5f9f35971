#include "windows/raw_printing.h"

#include <algorithm>
#include <cctype>

namespace rr {
namespace {

// The one driver of Windows that prints what it is handed as text.
constexpr std::string_view kTextOnlyDriver = "Generic / Text Only";

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

RawPrinting rawPrintingAsked(std::string_view value) {
  return equalIgnoringCase(value, "raw") ? RawPrinting::Always : RawPrinting::ForTextDrivers;
}

bool printsRaw(RawPrinting asked, std::string_view driverName) {
  return asked == RawPrinting::Always || equalIgnoringCase(driverName, kTextOnlyDriver);
}

}  // namespace rr
