// Counts the items that a run writes to its output file, by running the
// program in-process on ROSTER.DAT in the current folder with the answers
// given as the first argument. The benchmark compares this count with the
// system calls of the real program.
#include <cstdio>
#include <string>

#include "app/program_flow.h"
#include "console/piped_key_decoder.h"
#include "posix/posix_file_system.h"

namespace {

class ScriptKeyboard : public rr::Keyboard {
 public:
  explicit ScriptKeyboard(std::string script) : script_(std::move(script)) {}
  bool keyReady() override { return true; }
  rr::Key readKey() override {
    for (;;) {
      const std::string_view rest = std::string_view(script_).substr(at_);
      if (rest.empty()) return {rr::KeyKind::Enter};
      const auto step = decoder_.next(rest, true);
      at_ += step.used;
      if (step.key) return *step.key;
    }
  }

 private:
  std::string script_;
  std::size_t at_ = 0;
  rr::PipedKeyDecoder decoder_;
};

class CountingFile : public rr::OutputFile {
 public:
  CountingFile(std::unique_ptr<rr::OutputFile> file, long& items) : file_(std::move(file)), items_(items) {}
  void append(std::string_view bytes) override {
    ++items_;
    file_->append(bytes);
  }
  void close() override { file_->close(); }

 private:
  std::unique_ptr<rr::OutputFile> file_;
  long& items_;
};

class CountingFiles : public rr::PosixFileSystem {
 public:
  std::unique_ptr<rr::OutputFile> createOutputFile(const std::string& name) override {
    return std::make_unique<CountingFile>(PosixFileSystem::createOutputFile(name), items);
  }
  long items = 0;
};

class NoPrinter : public rr::PrinterPort {
 public:
  void send(std::uint8_t) override {}
  rr::PrinterStatus status() override { return {}; }
  void finish() override {}
};

class NoStream : public rr::TextStream {
 public:
  void write(std::string_view) override {}
  std::string failure() const override { return {}; }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  rr::ScreenModel screen;
  ScriptKeyboard keyboard(argv[1]);
  NoPrinter printer;
  CountingFiles files;
  NoStream stream;
  rr::Platform platform{screen, keyboard, printer, files, stream, stream};
  const rr::RunOutcome outcome = rr::runRosterReport(platform);
  std::printf("%ld\n", files.items);
  return outcome.exitStatus;
}
