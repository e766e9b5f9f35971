// The whole run in-process on fuzzed roster bytes and keys, with a file
// failure, a printer failure and an ending signal that the input may plan,
// and a printer that reports what the input says. Each input runs twice,
// clean and with the planned faults, and the faulted run must keep these
// properties:
// - an error stop is shown exactly when the run fails (and not for a signal);
// - a planned failure that fires stops the run with its own error number,
//   at the place of its call (a failing look at the output file opened, or
//   its emptying, at the output file's creation); a run where nothing fired
//   is the clean run;
// - an output file name switched to the roster just before it is opened
//   stops the run with error 75 at the output file's creation;
// - a signal, before a key, at a file call or at a printer byte, ends the
//   run by that signal exactly when it came;
// - every file written (under whatever name) holds a prefix of what the
//   clean run wrote there, and so does the printer; no file is written that
//   the clean run did not write; the output file is closed; the roster is
//   unchanged;
// - the screen's transcript holds no control byte but line ends and clears;
// - the closing text on standard error is one clean line (closing_line.h)
//   after the error stop, and after a normal end when standard error is a
//   terminal; nothing otherwise.
//
// Input: byte 0 says which faults are planned (bit 0 a file call, bit 1 the
// printer, bit 2 a signal, bit 4 the output file name switched to the
// roster just before the open) and bit 3 whether standard error is a
// terminal;
// bytes 1-4 the file call (kind, index, failure kind, bytes a failing write
// keeps); bytes 5-7 the printer (the failing byte's index, low byte first,
// and the status bits); bytes 8-11 the signal (an index, which signal, where
// it comes, and a second byte): before the key with that index, at the file
// call with that index (the call kind from where / 3 among open, read,
// create, write; the second byte % 8 the bytes an interrupted write keeps),
// or after the printer byte whose index is the first byte and the second
// byte times 256; bytes 12-13 the print job's number, low byte first; then
// the printer's name, the system's message and the cause, each a length
// byte and its bytes; then a length byte and the keys, and the rest is
// ROSTER.DAT.
#include <map>
#include <optional>

#include "app/program_flow.h"
#include "app/run_summary.h"
#include "closing_line.h"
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
// The calls that give way to a signal; a close never waits.
constexpr FileCall kWaitingCalls[] = {FileCall::Open, FileCall::Read, FileCall::Create, FileCall::Write};
constexpr const char* kRoster = "ROSTER.DAT";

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

enum class SignalPlace { Key, FileCall, PrinterByte };

struct Interrupt {
  SignalPlace place;
  int signal;
  std::size_t index;  // of the key, the file call or the printer byte
  FileCall call;
  std::size_t keptBytes;
};

struct Plan {
  std::optional<FileFault> file;
  std::optional<PrinterFault> printer;
  std::optional<Interrupt> interrupt;
  bool standardErrorIsTerminal = false;
  bool switchToRoster = false;
  PrinterReport report;
  std::string keys;
  std::string roster;
};

Interrupt readInterrupt(FuzzInput& input) {
  const std::uint8_t index = input.byte();
  const int signal = kSignals[input.byte() % std::size(kSignals)];
  const std::uint8_t where = input.byte();
  const std::uint8_t second = input.byte();
  switch (where % 3) {
    case 0: return {SignalPlace::Key, signal, index, {}, 0};
    case 1:
      return {SignalPlace::FileCall, signal, index, kWaitingCalls[where / 3 % std::size(kWaitingCalls)],
              static_cast<std::size_t>(second % 8)};
    default: return {SignalPlace::PrinterByte, signal, index | static_cast<std::size_t>(second) << 8, {}, 0};
  }
}

PrinterReport readReport(FuzzInput& input) {
  PrinterReport report;
  report.job = input.byte() | input.byte() << 8;
  report.printer = input.bytes(input.byte());
  report.systemMessage = input.bytes(input.byte());
  report.cause = input.bytes(input.byte());
  return report;
}

Plan readPlan(FuzzInput& input) {
  Plan plan;
  const std::uint8_t which = input.byte();
  plan.standardErrorIsTerminal = (which & 8) != 0;
  plan.switchToRoster = (which & 16) != 0;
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
  const Interrupt interrupt = readInterrupt(input);
  if (which & 4) plan.interrupt = interrupt;
  plan.report = readReport(input);
  plan.keys = input.bytes(input.byte());
  plan.roster = input.rest();
  return plan;
}

struct Run {
  RunOutcome outcome;
  std::string transcript;
  std::map<std::string, std::string> files;  // every file written, by name
  std::string printed;
  std::string closingText;  // standard error at the end
  bool fileFired = false;
  bool printerFired = false;
  bool interrupted = false;
  bool switched = false;
  int printerFinishes = 0;
};

// Plans the faults and the signal of `plan` on the fakes.
void arm(const Plan& plan, MemoryFileSystem& files, FakePrinterPort& printer, ScriptedKeyboard& keyboard) {
  if (plan.file)
    files.failAt(plan.file->call, plan.file->index, plan.file->failure.failure, plan.file->keptBytes);
  if (plan.printer) printer.failAt(plan.printer->byteIndex, plan.printer->status);
  if (plan.switchToRoster) files.switchAtCreate(kRoster);
  if (!plan.interrupt) return;
  const Interrupt& interrupt = *plan.interrupt;
  switch (interrupt.place) {
    case SignalPlace::Key: keyboard.interruptAt(static_cast<int>(interrupt.index), interrupt.signal); break;
    case SignalPlace::FileCall:
      files.interruptAt(interrupt.call, static_cast<int>(interrupt.index), interrupt.signal,
                        interrupt.keptBytes);
      break;
    case SignalPlace::PrinterByte: printer.interruptAt(interrupt.index, interrupt.signal); break;
  }
}

bool interruptFired(const Interrupt& interrupt, const MemoryFileSystem& files, const FakePrinterPort& printer,
                    const ScriptedKeyboard& keyboard) {
  switch (interrupt.place) {
    case SignalPlace::Key: return keyboard.keysRead() > static_cast<int>(interrupt.index);
    case SignalPlace::FileCall: return files.interruptFired();
    case SignalPlace::PrinterByte: return printer.bytes().size() > interrupt.index;
  }
  return false;
}

Run runOnce(const Plan& plan, bool withFaults) {
  StringStream transcript;
  StringStream standardOutput;
  StringStream standardError;
  Transcript sink(transcript);
  ScreenModel screen(&sink);
  ScriptedKeyboard keyboard(plan.keys);
  FakePrinterPort printer;
  printer.reported = plan.report;
  MemoryFileSystem files;
  files.setFile(kRoster, plan.roster);
  if (withFaults) arm(plan, files, printer, keyboard);

  Platform platform{screen, keyboard, printer, files, standardOutput, standardError};
  Run run;
  run.outcome = runRosterReport(platform);
  writeClosingLines(run.outcome, standardError, plan.standardErrorIsTerminal);
  run.transcript = transcript.text;
  run.files = files.files();
  run.files.erase(kRoster);
  run.printed = printer.bytes();
  run.closingText = standardError.text;
  run.fileFired = files.failureFired();
  run.switched = files.switchFired();
  run.interrupted = withFaults && plan.interrupt && interruptFired(*plan.interrupt, files, printer, keyboard);
  run.printerFired =
      withFaults && plan.printer && !run.interrupted && printer.bytes().size() > plan.printer->byteIndex;
  run.printerFinishes = printer.finishes();
  require(files.contents(kRoster) == plan.roster, "the roster is never changed");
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
  const std::string exact = "\nError" + printStyle(static_cast<long long>(error)) +
                            " at pgm-ctr:" + printStyle(static_cast<long long>(location)) + "\n";
  if (tail != exact) return std::nullopt;
  return Stop{error, location};
}

int locationOf(FileCall call, int index) {
  switch (call) {
    case FileCall::Open:
    case FileCall::Read: return index == 0 ? kAtRosterCountOpen : kAtRecordOpen;
    case FileCall::Create:
    case FileCall::Look:
    case FileCall::Empty: return kAtOutputFileCreate;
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

// The closing text: one clean line after the error stop, and after a normal
// end or a signal on a terminal; nothing after a quiet end or a quiet signal.
void checkClosingText(const Plan& plan, const Run& run) {
  const bool failed = run.outcome.exitStatus == 1 && run.outcome.signal == 0;
  const bool ended = run.outcome.exitStatus == 0 || run.outcome.signal != 0;
  const bool told = failed || (ended && plan.standardErrorIsTerminal);
  if (!told) {
    require(run.closingText.empty(), "nothing on standard error after a quiet end or a quiet signal",
            run.closingText);
    return;
  }
  const std::string problem = closingLineProblem(run.closingText);
  require(problem.empty(), "the closing text is one clean line", problem + "\n" + run.closingText);
}

// Every file of the faulted run, whatever its name, holds the start of what
// the clean run wrote there; so does the printer.
void checkPrefixes(const Run& clean, const Run& run) {
  for (const auto& [name, bytes] : run.files) {
    const auto written = clean.files.find(name);
    require(written != clean.files.end(), "no file that the clean run did not write", name);
    require(written->second.starts_with(bytes), "a file holds a prefix of the clean run's", name);
  }
  require(clean.printed.starts_with(run.printed), "the printer has a prefix of the clean run's");
}

void checkFaultedRun(const Plan& plan, const Run& clean, const Run& run) {
  const std::optional<Stop> stop = stopShown(run.transcript);
  const bool failed = run.outcome.exitStatus == 1 && run.outcome.signal == 0;
  require(failed == stop.has_value(), "an error stop exactly when the run fails", run.transcript);
  require(run.outcome.exitStatus == 0 || run.outcome.exitStatus == 1, "exit status 0 or 1");
  require((run.outcome.signal != 0) == run.interrupted, "a signal ends the run exactly when it came");
  if (run.interrupted) require(run.outcome.signal == plan.interrupt->signal, "the run ends by that signal");
  require(run.printerFinishes == 1, "the printing is finished once");
  checkPrefixes(clean, run);
  requireOnlyLineEndsAndClears(run.transcript);
  checkClosingText(plan, run);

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
    require(run.printed.size() == plan.printer->byteIndex + 1,
            "the printer has every byte up to the failing one");
  }
  if (run.switched && !run.fileFired && !run.interrupted) {
    require(stop.has_value() && stop->error == kAccessDenied && stop->location == kAtOutputFileCreate,
            "a name switched to the roster before the open stops the run with 75 there", run.transcript);
  }
  if (!run.fileFired && !run.printerFired && !run.interrupted && !run.switched) {
    require(run.transcript == clean.transcript && run.files == clean.files && run.printed == clean.printed &&
                run.outcome.exitStatus == clean.outcome.exitStatus && run.closingText == clean.closingText,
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
  rr::fuzz::checkClosingText(plan, clean);
  rr::fuzz::checkFaultedRun(plan, clean, rr::fuzz::runOnce(plan, true));
  return 0;
}
