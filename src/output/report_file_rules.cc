#include "output/report_file_rules.h"

#include "platform/file_failure.h"
#include "platform/file_system.h"

namespace rr {
namespace {

[[noreturn]] void refuse(std::string words, std::string hint) {
  throw FileError{FileFailure::AccessDenied, std::move(words), std::move(hint)};
}

constexpr const char* kRostersOwnName = "the name is the roster's own, which the next run would read";

// The failure's own words ("access denied"), then why.
[[noreturn]] void refuseWithCause(std::string cause) {
  throw FileError{FileFailure::AccessDenied, {}, "choose another name", std::move(cause)};
}

// A name typed into one of the system's own folders, or a link that leads
// there: a report file never lands among the devices.
[[noreturn]] void refuseSystemFolder(const OutputPlace& place) {
  refuse("the name " + std::string(place.throughLink ? "leads into " : "is in ") + place.systemFolder +
             ", where the system keeps its own files",
         "name a file in a folder of your own");
}

}  // namespace

bool ReportFileRules::isRosterName(const OutputPlace& place) const {
  return place.currentFolder && sameNameButForCase(place.lastPart, rosterName_);
}

void ReportFileRules::admitPlace(const OutputPlace& place) const {
  if (!place.systemFolder.empty() && !place.throughLink) refuseSystemFolder(place);
}

// Among the system's own folders a link of the user's is followed to what
// is there already (the null device; a stream or a terminal, refused in
// their own words), but nothing is ever made. Nor is a file under the
// roster's own name: the next run would read the report as the roster.
bool ReportFileRules::mayMake(const OutputPlace& place) const {
  return place.systemFolder.empty() && !isRosterName(place);
}

void ReportFileRules::admitMissing(const OutputPlace& place) const {
  if (isRosterName(place)) refuseWithCause(kRostersOwnName);
  refuseSystemFolder(place);
}

void ReportFileRules::admitLook(const OutputPlace& place, const OpenedLook& look) const {
  if (look.kind == FileKind::Terminal)
    refuse("the name opens a terminal", "reports go to a file or the printer, never to a screen");
  if (!look.ownStream.empty()) {
    refuse("the name opens the program's own " + std::string(look.ownStream),
           "name a file that is not the program's input, output or error");
  }
  if (look.kind == FileKind::NullDevice) return;
  if (!place.systemFolder.empty()) refuseSystemFolder(place);
  if (look.kind == FileKind::Device)
    refuse("the name opens a device, not a file", "reports go to a file or the printer");
}

// The file opened is compared with the roster, not the names: a link can
// be switched between a look at a name and the open.
void ReportFileRules::admitFile(const OutputPlace& place, const OpenedLook& look, OutputFile& opened) const {
  admitLook(place, look);
  if (opened.isFile(rosterName_)) refuseWithCause("the name reaches the roster file, which would be emptied");
  if (isRosterName(place)) refuseWithCause(kRostersOwnName);
}

}  // namespace rr
