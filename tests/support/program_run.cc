#include "support/program_run.h"

#include <fstream>
#include <iterator>

namespace rr::test {

ProgramRun::ProgramRun() = default;

void ProgramRun::writeRoster(const std::string& bytes) { folder_.write("ROSTER.DAT", bytes); }

RunOutcome ProgramRun::run(const std::string& keys) {
  keyboard_.setScript(keys);
  Platform platform{screen_, keyboard_, printer_, *files_, standardOutput_, standardError_};
  return runRosterReport(platform);
}

std::vector<std::string> ProgramRun::screenRows() const {
  std::vector<std::string> rows;
  for (int row = 0; row < ScreenModel::kRows; ++row) {
    std::string text = screen_.rowBytes(row);
    for (char& c : text) {
      if (c == '\0') c = ' ';
    }
    text.erase(text.find_last_not_of(' ') + 1);
    rows.push_back(text);
  }
  return rows;
}

std::string ProgramRun::fileBytes(const std::string& name) const { return folder_.read(name); }

bool ProgramRun::fileExists(const std::string& name) const { return folder_.exists(name); }

}  // namespace rr::test
