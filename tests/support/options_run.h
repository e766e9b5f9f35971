// The program run in-process on its command-line words as main() runs it:
// the words parsed, then runMain on fakes of the console and the printer
// and the real file system of the current folder.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "console/screen_model.h"
#include "support/fakes.h"
#include "support/native_file_system.h"

namespace rr::test {

struct OptionsRun {
  StringStream out;
  StringStream err;
  ScreenModel screen;
  ScriptedKeyboard keyboard;
  FakePrinterPort printer;
  std::unique_ptr<FileSystem> files = makeNativeFileSystem();

  RunOutcome run(std::vector<std::string_view> arguments) {
    Platform platform{screen, keyboard, printer, *files, out, err};
    return runMain(parseProgramOptions(arguments), platform, "the printers of this test");
  }
};

}  // namespace rr::test
