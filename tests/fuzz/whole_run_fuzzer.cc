// The whole run in-process on fuzzed roster bytes and keys, with a file
// failure, a printer failure and an ending signal that the input may plan.
// Each input runs twice, clean and with the planned faults, and the faulted
// run must keep these properties:
// - an error stop is shown exactly when the run fails (and not for a signal);
// - a planned failure that fires stops the run with its own error number,
//   at the place of its call; a run where nothing fired is the clean run;
// - what reached the output file or the printer is a prefix of what the
//   clean run wrote there; the output file is closed; the roster unchanged;
// - the screen's transcript holds no control byte but line ends and clears.
//
// Input: byte 0 says which faults are planned (bit 0 a file call, bit 1 the
// printer, bit 2 a signal); bytes 1-4 the file call (kind, index, failure
// kind, bytes a failing write keeps); bytes 5-7 the printer (the failing
// byte's index, low byte first, and the status bits); bytes 8-9 the signal
// (before which key, which signal); byte 10 the length of the key script;
// then the keys, and the rest is ROSTER.DAT.
#include <optional>

#include "app/program_flow.h"
#include "console/screen_model.h"
#include "console/transcript.h"
#include "failure/run_stop.h"
#include "formats/print_style.h"
#include "fuzz_input.h"
#include "support/failure_numbers.h"
#include "support/fakes.h"
#include "support/memory_file_system.h"

namespace rr::fuzz {
namespace {

using test::FakePrinterPort;
using test::FileCall;
using test::MemoryFileSystem;
using test::ScriptedKeyboard;
using test::StringStream;

constexpr int kSignals[] = {2, 15, 1, 3};  // SIGINT, SIGTERM, SIGHUP, SIGQUIT

struct FileFault {
  FileCall call;
  int index;
  test::FailureNumber failure;
  std::size_t keptBytes;
};

struct PrinterFault {
  std::size_t byteIndex;
  PrinterStatus status;
};

struct Interrupt {
  int keyIndex;
  int signal;
};

struct Plan {
  std::optional<FileFault> file;
  std::optional<PrinterFault> printer;
  std::optional<Interrupt> interrupt;
  std::string keys;
  std::string roster;
};

Plan readPlan(FuzzInput& input) {
  Plan plan;
  const std::uint8_t which = input.byte();
  const std::uint8_t call = input.byte();
  const std::uint8_t index = input.byte();
  const std::uint8_t failure = input.byte();
  const std::uint8_t kept = input.byte();
  if (which & 1) {
    plan.file = FileFault{static_cast<FileCall>(call % test::kFileCallKinds), index,
                          test::kFailureNumbers[failure % std::size(test::kFailureNumbers)],
                          static_cast<std::size_t>(kept % 8)};
  }
  const std::size_t byteIndex = input.byte() | static_cast<std::size_t>(input.byte()) << 8;
  const std::uint8_t status = input.byte();
  if (which & 2) {
    const bool none = (status & 7) == 0;
    plan.printer = PrinterFault{byteIndex, {(status & 1) != 0, (status & 2) != 0, none || (status & 4) != 0}};
  }
  const std::uint8_t keyIndex = input.byte();
  const std::uint8_t signal = input.byte();
  if (which & 4) plan.interrupt = Interrupt{keyIndex, kSignals[signal % std::size(kSignals)]};
  plan.keys = input.bytes(input.byte());
  plan.roster = input.rest();
  return plan;
}

struct Run {
  RunOutcome outcome;
  std::string transcript;
  std::string output;  // the output file's bytes, or the printer's
  bool fileFired = false;
  bool printerFired = false;
  bool interrupted = false;
  int printerFinishes = 0;
};

Run runOnce(const Plan& plan, bool withFaults) {
  StringStream transcript;
  StringStream standardOutput;
  StringStream standardError;
  Transcript sink(transcript);
  ScreenModel screen(&sink);
  ScriptedKeyboard keyboard(plan.keys);
  FakePrinterPort printer;
  MemoryFileSystem files;
  files.setFile("ROSTER.DAT", plan.roster);
  if (withFaults && plan.file) {
    files.failAt(plan.file->call, plan.file->index, plan.file->failure.failure, plan.file->keptBytes);
  }
  if (withFaults && plan.printer) printer.failAt(plan.printer->byteIndex, plan.printer->status);
  if (withFaults && plan.interrupt) keyboard.interruptAt(plan.interrupt->keyIndex, plan.interrupt->signal);

  Platform platform{screen, keyboard, printer, files, standardOutput, standardError};
  Run run;
  run.outcome = runRosterReport(platform);
  run.transcript = transcript.text;
  run.output = files.exists("OUT.TXT") ? files.contents("OUT.TXT") : "";
  if (!printer.bytes().empty()) run.output = printer.bytes();
  run.fileFired = files.failureFired();
  run.printerFired = withFaults && plan.printer && printer.bytes().size() > plan.printer->byteIndex;
  run.interrupted = withFaults && plan.interrupt && keyboard.keysRead() > plan.interrupt->keyIndex;
  run.printerFinishes = printer.finishes();
  require(files.contents("ROSTER.DAT") == plan.roster, "the roster is never changed");
  require(files.openOutputFiles() == 0, "the output file is closed at the end of the run");
  return run;
}

struct Stop {
  int error;
  int location;
};

// The error stop at the end of the transcript: "\nError", a number in print
// style, " at pgm-ctr:", a number in print style, and the transcript's
// closing line end.
std::optional<Stop> stopShown(const std::string& transcript) {
  const std::size_t at = transcript.rfind("\nError");
  if (at == std::string::npos) return std::nullopt;
  const std::string tail = transcript.substr(at);
  int error = 0;
  int location = 0;
  if (std::sscanf(tail.c_str(), "\nError %d  at pgm-ctr: %d \n", &error, &location) != 2) return std::nullopt;
  const std::string exact = "\nError" + printStyle(error) + " at pgm-ctr:" + printStyle(location) + "\n";
  if (tail != exact) return std::nullopt;
  return Stop{error, location};
}

int locationOf(FileCall call, int index) {
  switch (call) {
    case FileCall::Open:
    case FileCall::Read: return index == 0 ? kAtRosterCountOpen : kAtRecordOpen;
    case FileCall::Create: return kAtOutputFileCreate;
    case FileCall::Write: return kAtOutputFileWrite;
    case FileCall::Close: return kAtOutputFileClose;
  }
  return 0;
}

int printerErrorFor(const PrinterStatus& status) {
  if (status.outOfPaper) return kPrinterOutOfPaper;
  if (status.fault) return kPrinterFault;
  return kPrinterTimeOut;
}

void requireOnlyLineEndsAndClears(const std::string& transcript) {
  for (const char c : transcript) {
    const auto byte = static_cast<unsigned char>(c);
    require(byte >= 32 || byte == '\n' || byte == '\f', "no control byte on the screen stream");
    require(byte != 127, "no DEL on the screen stream");
  }
}

void checkFaultedRun(const Plan& plan, const Run& clean, const Run& run) {
  const std::optional<Stop> stop = stopShown(run.transcript);
  const bool failed = run.outcome.exitStatus == 1 && run.outcome.signal == 0;
  require(failed == stop.has_value(), "an error stop exactly when the run fails", run.transcript);
  require(run.outcome.exitStatus == 0 || run.outcome.exitStatus == 1, "exit status 0 or 1");
  require((run.outcome.signal != 0) == run.interrupted, "a signal ends the run exactly when it came");
  if (run.interrupted) require(run.outcome.signal == plan.interrupt->signal, "the run ends by that signal");
  require(run.printerFinishes == 1, "the printing is finished once");
  require(clean.output.starts_with(run.output), "the output is a prefix of the clean run's");
  requireOnlyLineEndsAndClears(run.transcript);

  if (run.fileFired && plan.file->call != FileCall::Close) {
    require(stop.has_value() && stop->error == plan.file->failure.error &&
                stop->location == locationOf(plan.file->call, plan.file->index),
            "a failed file call stops the run with its error number at its place", run.transcript);
  }
  if (run.fileFired && plan.file->call == FileCall::Close) {
    // The close after another stop or a signal fails unseen.
    require(stop.has_value() || run.interrupted, "a failed close of a finished run stops it");
    if (stop && stop->location == kAtOutputFileClose) {
      require(stop->error == plan.file->failure.error, "a failed close shows its error number");
    }
  }
  if (run.printerFired) {
    require(stop.has_value() && stop->error == printerErrorFor(plan.printer->status) &&
                stop->location == kAtPrinterByte,
            "a printer failure stops the run at that byte with its number", run.transcript);
    require(run.output.size() == plan.printer->byteIndex + 1,
            "the printer has every byte up to the failing one");
  }
  if (!run.fileFired && !run.printerFired && !run.interrupted) {
    require(run.transcript == clean.transcript && run.output == clean.output &&
                run.outcome.exitStatus == clean.outcome.exitStatus,
            "a run where nothing fired is the clean run");
  }
}

}  // namespace
}  // namespace rr::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rr::fuzz::FuzzInput input(data, size);
  const rr::fuzz::Plan plan = rr::fuzz::readPlan(input);
  const rr::fuzz::Run clean = rr::fuzz::runOnce(plan, false);
  rr::fuzz::require(clean.outcome.signal == 0, "a clean run ends by no signal");
  rr::fuzz::requireOnlyLineEndsAndClears(clean.transcript);
  rr::fuzz::checkFaultedRun(plan, clean, rr::fuzz::runOnce(plan, true));
  return 0;
}
