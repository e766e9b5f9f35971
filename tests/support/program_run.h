// Runs the whole program in-process in a fresh temporary folder, with
// scripted keys, a fake printer port and the real file system, or another
// file system that the test hands in.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/program_flow.h"
#include "console/screen_model.h"
#include "console/transcript.h"
#include "support/fakes.h"
#include "support/native_file_system.h"
#include "support/temp_folder.h"

namespace rr::test {

class ProgramRun {
 public:
  ProgramRun();

  // Writes ROSTER.DAT into the run's folder.
  void writeRoster(const std::string& bytes);
  RunOutcome run(const std::string& keys, const RunRequest& request = {});
  // The files of the runs from now on, in place of the real ones.
  void useFiles(FileSystem& files) { files_ = &files; }

  // What the screen showed, as the plain transcript writes it.
  const std::string& transcript() const { return transcript_.text; }
  // The screen's 25 rows as they stand, NUL bytes as blanks, trailing blanks cut.
  std::vector<std::string> screenRows() const;
  std::string fileBytes(const std::string& name) const;
  bool fileExists(const std::string& name) const;

  FakePrinterPort& printer() { return printer_; }
  ScriptedKeyboard& keyboard() { return keyboard_; }
  TempFolder& folder() { return folder_; }
  StringStream& transcriptStream() { return transcript_; }
  StringStream& standardOutput() { return standardOutput_; }

 private:
  TempFolder folder_;
  StringStream transcript_;
  StringStream standardOutput_;
  StringStream standardError_;
  Transcript sink_{transcript_};
  ScreenModel screen_{&sink_};
  ScriptedKeyboard keyboard_;
  FakePrinterPort printer_;
  std::unique_ptr<FileSystem> nativeFiles_ = makeNativeFileSystem();
  FileSystem* files_ = nativeFiles_.get();
};

}  // namespace rr::test
