// Which printers get the report's bytes as they are, in a RAW job: those
// whose driver prints text itself, or every printer when the user asks for
// it. Every other driver takes a drawn document.
#pragma once

#include <string_view>

namespace rr {

enum class RawPrinting {
  ForTextDrivers,  // the "Generic / Text Only" driver only
  Always,          // asked for: ROSTER_REPORT_PRINT=raw
};

inline constexpr std::string_view kRawPrintingVariable = "ROSTER_REPORT_PRINT";

// What the variable's value asks for: "raw" in any letter case is Always;
// unset, empty or anything else leaves the choice to the driver.
RawPrinting rawPrintingAsked(std::string_view value);

bool printsRaw(RawPrinting asked, std::string_view driverName);

}  // namespace rr
