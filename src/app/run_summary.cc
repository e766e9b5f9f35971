/*
 * Words the lines that end a run and writes them to standard error. The summary and the
 * interruption line share two halves: reportsText() says how much was reported, whereTo() where it
 * went. Paths, printer names and the system's words pass through printableText() while a line is
 * made, so the writing only has to fit it to the character set.
 */
#include "app/run_summary.h"

#include "console/printable_text.h"

namespace rr {
namespace {

std::string reportsText(const RunSummary& summary) {
  const std::string kind = summary.layout == ReportLayout::ShortReport ? "short report" : "stats sheet";
  // The cut report is not in the count: 2 reports and a cut one give "2 stats sheets and part of
  // the next", 0 and a cut one "part of a stats sheet".
  if (summary.reportCut) {
    if (summary.reports == 0) return "part of a " + kind;
    return std::to_string(summary.reports) + " " + kind + (summary.reports == 1 ? "" : "s") +
           " and part of the next";
  }
  if (summary.reports == 0) return "no " + kind + "s";
  return std::to_string(summary.reports) + " " + kind + (summary.reports == 1 ? "" : "s");
}

bool nothingWritten(const RunSummary& summary) { return summary.reports == 0 && !summary.reportCut; }

std::string whereTo(const RunSummary& summary) {
  if (summary.channel == OutputChannel::File) {
    const std::string path = printableText(summary.filePath);
    return nothingWritten(summary) ? " written; " + path + " is empty" : " written to " + path;
  }
  // Without a printer name the job number is left out too, even when there is one.
  if (nothingWritten(summary) || summary.printer.printer.empty()) return " printed";
  std::string where = " printed on " + printableText(summary.printer.printer);
  if (summary.printer.job != 0) where += ", job " + std::to_string(summary.printer.job);
  return where;
}

}  // namespace

// A closing line is UTF-8 already, cleaned as it was made; a character set
// that is not UTF-8 is trusted with ASCII alone.
void writeClosingLine(TextStream& standardError, std::string_view line, TextCharset charset) {
  if (line.empty()) return;
  if (charset == TextCharset::Utf8) return standardError.write(line);
  // The line feed is taken off first, since printableText() would make it a "?". The last
  // character goes unseen, so each line handed in must end with "\n".
  standardError.write(printableText(line.substr(0, line.size() - 1), charset) + "\n");
}

std::string summaryLine(const RunSummary& summary) {
  return "roster-report: " + reportsText(summary) + whereTo(summary) + "\n";
}

std::string interruptionLine(const RunSummary& summary) {
  // With no path yet, whereTo() would name an empty file without its name.
  if (summary.channel == OutputChannel::File && summary.filePath.empty())
    return "roster-report: interrupted; no report written\n";
  return "roster-report: interrupted; " + reportsText(summary) + whereTo(summary) + "\n";
}

std::string lostOutputLine(std::string_view failure) {
  return "roster-report: the screen's transcript on standard output is lost: " + printableText(failure) +
         "\n";
}

void writeClosingLines(const RunOutcome& outcome, TextStream& standardError, bool standardErrorIsTerminal,
                       TextCharset charset) {
  writeClosingLine(standardError, outcome.errorLine, charset);
  if (standardErrorIsTerminal) {
    writeClosingLine(standardError, outcome.summaryLine, charset);
    writeClosingLine(standardError, outcome.interruptionLine, charset);
  }
  writeClosingLine(standardError, outcome.lostOutputLine, charset);
}

bool writesClosingLines(const RunOutcome& outcome, bool standardErrorIsTerminal) {
  // Repeats the conditions of writeClosingLines(); a change to one must be made in the other.
  return !outcome.errorLine.empty() ||
         (standardErrorIsTerminal && !(outcome.summaryLine.empty() && outcome.interruptionLine.empty())) ||
         !outcome.lostOutputLine.empty();
}

}  // namespace rr
