// The line that says where a run's reports went, and the writing of the
// lines that end a run on standard error.
#pragma once

#include <string>
#include <string_view>

#include "app/program_flow.h"
#include "app/run_settings.h"
#include "output/channel.h"
#include "platform/printer_port.h"
#include "platform/text_charset.h"
#include "platform/text_stream.h"

namespace rr {

struct RunSummary {
  ReportLayout layout = ReportLayout::StatsSheet;
  OutputChannel channel = OutputChannel::File;
  int reports = 0;         // the pilots reported
  bool reportCut = false;  // the run ended while it wrote one more report
  std::string filePath;    // the output file's full path, for the file channel
  PrinterReport printer;   // the printer used and its job, for the printer channel
};

// "roster-report: 12 stats sheets written to /home/me/careers/OUT.TXT\n",
// "roster-report: 3 short reports printed on office, job 41\n".
std::string summaryLine(const RunSummary& summary);

// After an ending signal, what the output holds so far, as summaryLine()
// says it: "roster-report: interrupted; 2 stats sheets and part of the
// next written to /home/me/careers/OUT.TXT\n"; before the output file was
// made, "roster-report: interrupted; no report written\n".
std::string interruptionLine(const RunSummary& summary);

// "roster-report: the screen's transcript on standard output is lost: No
// space left on device\n", after the system's words `failure`.
std::string lostOutputLine(std::string_view failure);

// Writes one line on standard error, ended by "\n" and cleaned as it was
// made, as `charset` shows it: in ASCII, every character beyond it is a "?".
void writeClosingLine(TextStream& standardError, std::string_view line, TextCharset charset);

// Writes the error line always, the summary line and the interruption
// line only on a terminal (so that scripted runs stay quiet), and the line
// of a lost transcript always.
// Each is shown as writeClosingLine() shows it.
void writeClosingLines(const RunOutcome& outcome, TextStream& standardError, bool standardErrorIsTerminal,
                       TextCharset charset = TextCharset::Utf8);
// Whether writeClosingLines() writes anything for this outcome.
bool writesClosingLines(const RunOutcome& outcome, bool standardErrorIsTerminal);

}  // namespace rr
