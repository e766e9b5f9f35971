/*
 * Turns a run stop into the line for standard error, building it left to right: program name,
 * numbers, subject, what failed, then a parenthesis of extra help. Words carried in the stop's
 * detail win over the tables here, which errorLine() consults when the detail has none. The tables
 * are scanned from the top and the first match is taken, so the order of their rows matters.
 */
#include "app/error_line.h"

#include <string_view>

#include "console/printable_text.h"

namespace rr {
namespace {

// One row of a table that lookUp() searches by error number and, unless the location is 0, by
// location too.
struct Words {
  int error;
  int location;  // 0: at any location
  std::string_view text;
};

// What an error is, when the system gives no words of its own.
// clang-format off
constexpr Words kDescriptions[] = {
    {kRecordTooShort,    kAtRosterCountByte, "the roster holds no record count"},
    {kRecordTooShort,    0, "the roster is shorter than its record count says"},
    {kPrinterTimeOut,    0, "the printer is not answering"},
    {kPrinterOutOfPaper, 0, "the printer is out of paper"},
    {kFileOther,         0, "the file system failed"},
    {kFileNotFound,      0, "file or device not found"},
    {kPrinterFault,      0, "printer fault"},
    {kDiskFull,          0, "the disk is full"},
    {kEmptyFileName,     0, "the output file name is empty"},
    {kTooManyFiles,      0, "too many files are open"},
    {kWriteProtected,    0, "the disk is write-protected"},
    {kDiskNotReady,      0, "the disk is not ready"},
    {kMediaError,        0, "disk media error"},
    {kAccessDenied,      0, "access denied"},
    {kPathNotFound,      0, "path not found"},
};

// What the user can do, where one thing plainly helps.
constexpr Words kHints[] = {
    {kAccessDenied,      kAtRosterCountOpen,  "the roster must be a file that you may read"},
    {kAccessDenied,      kAtRecordOpen,       "the roster must be a file that you may read"},
    {kAccessDenied,      kAtOutputFileCreate, "check the permissions of the file and of its folder"},
    {kPathNotFound,      kAtOutputFileCreate, "the folders in the name must exist"},
    {kDiskFull,          kAtOutputFileWrite,  "free some space; the file keeps what was written"},
    {kDiskFull,          kAtOutputFileClose,  "free some space; the file keeps what was written"},
    {kEmptyFileName,     0, "type a name for the output file"},
    {kPrinterTimeOut,    0, "set up or switch on a printer, or answer f to write to a file"},
    {kPrinterOutOfPaper, 0, "load paper, or answer f to write to a file"},
    {kPrinterFault,      0, "check the printer, or answer f to write to a file"},
};

// What the user can do after a file operation's failure of one kind, where
// the hint for its error number would mislead: a folder given as the
// output file's name, or a disk that takes no file at all.
struct FileHint {
  FileFailure failure;
  int location;
  std::string_view text;
};

// Both the failure and the location must match here; unlike in the tables above, 0 is no wildcard.
constexpr FileHint kFileHints[] = {
    {FileFailure::IsFolder,           kAtOutputFileCreate, "type the name of a file, not of a folder, such as OUT.TXT"},
    {FileFailure::ReadOnlyFileSystem, kAtOutputFileCreate, "write the file elsewhere: type a path into a folder on a disk you may write to"},
};
// clang-format on

std::string_view fileHint(const RunStop& stop) {
  // This test has to come first, because the loop dereferences the optional.
  if (!stop.detail.fileFailure) return {};
  for (const FileHint& hint : kFileHints) {
    if (hint.failure == *stop.detail.fileFailure && hint.location == stop.location) return hint.text;
  }
  return {};
}

template <std::size_t N>
std::string_view lookUp(const Words (&table)[N], const RunStop& stop) {
  // A row for one location must stand above the any-location row of the same error. For
  // kRecordTooShort at kAtRosterCountByte the first row answers; at another location the scan
  // passes on to the second. Swapped, the general row would hide the specific one.
  for (const Words& words : table) {
    if (words.error == stop.error && (words.location == 0 || words.location == stop.location)) {
      return words.text;
    }
  }
  // An empty view means no match, and errorLine() tests for it.
  return {};
}

// An empty part adds nothing, not even its separator, so callers need not check first. The part
// passes through printableText(), the separator does not.
void appendPart(std::string& line, std::string_view separator, std::string_view part) {
  if (part.empty()) return;
  line += separator;
  line += printableText(part);
}

}  // namespace

std::string errorLine(const RunStop& stop) {
  const FailureDetail& detail = stop.detail;
  std::string line = "roster-report";
  if (!detail.unnumbered)
    line += ": error " + std::to_string(stop.error) + " at " + std::to_string(stop.location);
  appendPart(line, ": ", detail.subject);
  const std::string_view what =
      !detail.systemMessage.empty() ? detail.systemMessage : lookUp(kDescriptions, stop);
  appendPart(line, ": ", what.empty() ? "failure" : what);
  // From the most specific to the most general: the stop's own hint, then the one for the kind of
  // file failure, then the one for the error number. So IsFolder at kAtOutputFileCreate gets its
  // file hint even where kHints has a row for the error.
  std::string_view hint = !detail.hint.empty() ? detail.hint : fileHint(stop);
  if (hint.empty()) hint = lookUp(kHints, stop);
  if (!detail.cause.empty() || !hint.empty() || !detail.triedAfter.empty()) {
    line += " (";
    // Empty until a part has been written, so that no "; " comes first: with no cause, a hint H
    // and a triedAfter T give " (H; T)".
    std::string_view separator;
    for (const std::string_view part :
         {std::string_view(detail.cause), hint, std::string_view(detail.triedAfter)}) {
      if (part.empty()) continue;
      appendPart(line, separator, part);
      separator = "; ";
    }
    line += ')';
  }
  line += '\n';
  return line;
}

}  // namespace rr
