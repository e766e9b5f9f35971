/*
 * Feeds scripted keys to the report program in-process; screen, printer and streams are members,
 * so every run on one object shares them.
 */
#include "support/program_run.h"

#include "support/screen_text.h"

namespace rr::test {

ProgramRun::ProgramRun() = default;

void ProgramRun::writeRoster(const std::string& bytes) { folder_.write("ROSTER.DAT", bytes); }

RunOutcome ProgramRun::run(const std::string& keys, const RunRequest& request) {
  keyboard_.setScript(keys);
  // files_ is followed afresh on each run, so a file system given to useFiles() must outlive the
  // runs that use it.
  Platform platform{screen_, keyboard_, printer_, *files_, standardOutput_, standardError_};
  return runRosterReport(platform, request);
}

std::vector<std::string> ProgramRun::screenRows() const { return shownRows(screen_); }

std::string ProgramRun::fileBytes(const std::string& name) const { return folder_.read(name); }

bool ProgramRun::fileExists(const std::string& name) const { return folder_.exists(name); }

}  // namespace rr::test
