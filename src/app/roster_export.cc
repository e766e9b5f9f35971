/*
 * Builds the whole CSV or JSON document in memory before a byte of it goes out, so a roster that
 * fails halfway leaves standard output empty. Reading ends early by exception, and
 * runRosterExport() turns the two kinds it catches into a RunOutcome; a failed write is instead
 * asked of the stream afterwards.
 */
#include "app/roster_export.h"

#include <memory>

#include "app/error_line.h"
#include "export/csv_writer.h"
#include "export/json_writer.h"
#include "export/pilot_export.h"
#include "roster/roster_file.h"

namespace rr {
namespace {

std::unique_ptr<ExportWriter> writerFor(ExportFormat format) {
  // Any format other than Csv comes out as JSON, so a further format needs its own branch here.
  if (format == ExportFormat::Csv) return std::make_unique<CsvWriter>();
  return std::make_unique<JsonWriter>();
}

// The whole document, or the run stop of the roster that could not be read.
std::string exportedRoster(Platform& platform, const RunRequest& request, ExportFormat format) {
  RosterFile roster(platform.files, request.folder);
  const int rosterCount = roster.readRosterCount();
  const std::unique_ptr<ExportWriter> writer = writerFor(format);
  forEachPilot(roster, rosterCount, [&writer](int slot, const PilotRecord& record, const PilotView& view) {
    exportPilot(slot, {record, view}, *writer);
  });
  return writer->finish();
}

}  // namespace

RunOutcome runRosterExport(Platform& platform, const RunRequest& request, ExportFormat format) {
  std::string document;
  try {
    document = exportedRoster(platform, request, format);
  } catch (const RunStop& stop) {
    return {.exitStatus = 1, .errorLine = errorLine(stop)};
  } catch (const RunInterrupted& interrupted) {
    return {.exitStatus = 1, .signal = interrupted.signal};
  }
  platform.standardOutput.write(document);
  // Asked before the failure, so that a run ended by a signal reports the signal and no write
  // error.
  if (const int signal = platform.standardOutput.interruptedBy(); signal != 0) return {1, signal};
  if (const std::string failure = platform.standardOutput.failure(); !failure.empty())
    return {.exitStatus = 1, .errorLine = "roster-report: write error: " + failure + "\n"};
  return {};
}

}  // namespace rr
