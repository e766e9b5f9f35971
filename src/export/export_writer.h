// The roster as data: one record of named values for each pilot, written
// as CSV or JSON into a text kept in memory, so that nothing reaches
// standard output before the whole roster has been read.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "reports/sheet_values.h"

namespace rr {

// The columns of the export, in their order: the CSV's header row, and the
// keys of each JSON object.
inline constexpr std::string_view kExportColumns[] = {
    "slot",
    "name",
    "side",
    "rank",
    "status",
    "aircraft",
    "squadron",
    "aerodrome",
    "joined",
    "last_mission",
    "missions",
    "points",
    "unit_aircraft",
    "unit_balloons",
    "unit_zeppelins",
    "unit_losses",
    "personal_aircraft",
    "personal_balloons",
    "personal_zeppelins",
    "friendly_aircraft",
    "inquiries",
    "french_missions",
    "decorations",
    "aces",
};

// Takes the values of one pilot after another, each under its column's
// name, in the columns' order; finish() gives the whole document.
class ExportWriter {
 public:
  virtual ~ExportWriter() = default;

  virtual void beginPilot() = 0;
  // No value: the sheet shows none (an aerodrome outside the grid, the
  // French missions of a German pilot).
  virtual void addNothing(std::string_view column) = 0;
  virtual void addNumber(std::string_view column, long number) = 0;
  // UTF-8 text.
  virtual void addText(std::string_view column, std::string_view text) = 0;
  virtual void addDecorations(std::string_view column, std::span<const Decoration> decorations) = 0;
  virtual void addAces(std::string_view column, std::span<const std::string_view> aces) = 0;
  virtual void endPilot() = 0;
  virtual std::string finish() = 0;
};

}  // namespace rr
