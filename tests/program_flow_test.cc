#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>

#include "app/run_summary.h"
#include "console/cp437.h"
#include "failure/run_stop.h"
#include "sample_roster.h"
#include "support/memory_file_system.h"
#include "support/program_run.h"
#include "support/temp_folder.h"

namespace rr::test {
namespace {

using sample::PilotBuilder;
using sample::rosterBytes;

const std::string kOpening =
    "\fDo you want wnat the long or short printout (l/s)? s\n"
    "Send output to printer or file (p/f)? f\n"
    "What is file name for output? out.txt\n";

std::vector<PilotBuilder> twoPilots() {
  return {PilotBuilder().name("Anna Erst").side(0).missions(3),
          PilotBuilder().name("Bert Zweit").side(1).missions(4)};
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(ProgramFlow, CountZeroAsksTheQuestionsCreatesTheFileAndEnds) {
  ProgramRun run;
  run.writeRoster(rosterBytes({}, 0));
  EXPECT_EQ(run.run("s\nf\nout.txt\n").exitStatus, 0);
  EXPECT_EQ(run.transcript(), kOpening);
  EXPECT_TRUE(run.fileExists("OUT.TXT"));
  EXPECT_EQ(run.fileBytes("OUT.TXT"), "");
}

TEST(ProgramFlow, AllEmptySlotsAskNothingMore) {
  ProgramRun run;
  run.writeRoster(rosterBytes({PilotBuilder().missions(0), PilotBuilder().missions(0).status(3)}));
  EXPECT_EQ(run.run("s\nf\nout.txt\n").exitStatus, 0);
  EXPECT_EQ(run.transcript(), kOpening);
}

TEST(ProgramFlow, EachPilotIsNamedAfterAScreenClear) {
  ProgramRun run;
  run.writeRoster(rosterBytes(twoPilots()));
  run.run("s\nf\nout.txt\nn\ny\n\n");
  const std::string pilots = run.transcript().substr(kOpening.size());
  const std::string first =
      "\fNext pilot is Anna Erst" + std::string(7, ' ') + "\nDo you wish to print his stats (y/n)? n\n\fNext";
  EXPECT_EQ(pilots.substr(0, first.size()), first);
  EXPECT_EQ(count(pilots, "Hit RETURN for next Pilot\n? \n"), 1U);  // not after the "n"
  EXPECT_TRUE(pilots.ends_with("Hit RETURN for next Pilot\n? \n"));
  EXPECT_EQ(count(run.fileBytes("OUT.TXT"), "Bert Zweit"), 1U);
  EXPECT_FALSE(contains(run.fileBytes("OUT.TXT"), "Anna"));
}

TEST(ProgramFlow, AnswersAreComparedExactly) {
  constexpr ReportLayout kLong = ReportLayout::StatsSheet;
  constexpr ReportLayout kShort = ReportLayout::ShortReport;
  struct Case {
    std::string keys;
    ReportLayout layout;
    bool toFile;
    bool reported;
  };
  const Case cases[] = {
      {"S\nP\nout.txt\nN\n", kLong, true, true},    // capitals match nothing
      {" s\nf\nout.txt\ny\n", kShort, true, true},  // leading blanks are dropped
      {"s \nf\nout.txt\ny\n", kLong, true, true},   // a trailing blank counts
      {"s,hort\nf\nout.txt\n y\n", kShort, true, true},
      {"s\nf\nout.txt\nn,o\n", kShort, true, false},
      {"l\np\n\n", kLong, false, true},
      {"\n\nout.txt\n\n", kLong, true, true},  // empty answers: long, file, report
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("keys " + c.keys);
    ProgramRun run;
    run.writeRoster(rosterBytes({PilotBuilder().name("Carl").missions(2)}));
    EXPECT_EQ(run.run(c.keys).exitStatus, 0);
    const std::string out = c.toFile ? run.fileBytes("OUT.TXT") : run.printer().bytes();
    EXPECT_EQ(c.toFile, run.fileExists("OUT.TXT"));
    EXPECT_EQ(contains(out, "PILOT NAME"), c.layout == kShort && c.reported);
    EXPECT_EQ(contains(out, "Stats for the pilot"), c.layout == kLong && c.reported);
    // The screen summary is shown for a reported pilot whatever the layout.
    EXPECT_EQ(contains(run.transcript(), "Stats for the pilot"), c.reported);
  }
}

TEST(ProgramFlow, NothingReachesThePrinterBeforeTheFirstReport) {
  ProgramRun run;
  run.writeRoster(rosterBytes(twoPilots()));
  EXPECT_EQ(run.run("l\np\nn\nn\n").exitStatus, 0);
  EXPECT_EQ(run.printer().bytes(), "");
  EXPECT_EQ(run.printer().finishes(), 1);
}

// A name holding CR, LF and FF reaches a printer that prints bytes as
// they are unchanged, and one that reads a text document as letters: only
// the report's own line ends and form feeds break its lines and pages.
TEST(ProgramFlow, ANamesControlBytesAreLettersInThePrintedDocument) {
  struct Case {
    const char* keys;
    const char* nameLine;  // the name's line in the document
    std::size_t formFeeds;
  };
  for (const Case& c :
       {Case{"l\np\n\n\n", "pilot Leutenant A♪B◙C♀D", 1}, Case{"s\np\n\n\n", "\r\nA♪B◙C♀D", 0}}) {
    ProgramRun run;
    std::vector<PilotBuilder> pilots = twoPilots();
    pilots[0].name("A\rB\nC\fD");
    run.writeRoster(rosterBytes(pilots));
    EXPECT_EQ(run.run(c.keys).exitStatus, 0) << c.keys;
    EXPECT_TRUE(contains(run.printer().bytes(), "A\rB\nC\fD")) << c.keys;
    const std::string& document = run.printer().document();
    EXPECT_TRUE(contains(document, c.nameLine)) << c.keys << document;
    // Two sheets: one form feed between them, none after the last.
    EXPECT_EQ(count(document, "\f"), c.formFeeds) << c.keys;
    EXPECT_EQ(count(document, "\r"), count(document, "\r\n")) << c.keys;
    EXPECT_EQ(count(document, "\n"), count(document, "\r\n")) << c.keys;
  }
}

// Letters typed beyond ASCII on a UTF-8 terminal are the code page's bytes:
// echoed as typed, kept in the answer, a to z alone in capitals, and the
// file's name in UTF-8, the file system's own; a character that the code
// page lacks is dropped. Piped answers keep to their bytes as they are.
// The file holds the same bytes either way.
TEST(ProgramFlow, LettersTypedBeyondAsciiAreTheCodePagesBytes) {
  struct Case {
    const char* name;
    bool terminal;
    std::string typedName;
    std::u8string fileName;
    std::string echo;  // the prompt's line, as the screen shows it
  };
  const Case cases[] = {
      {"umlaut", true, "b\xc3\xb6lcke.txt", u8"B\u00f6LCKE.TXT",
       "What is file name for output? b\xc3\xb6lcke.txt\n"},
      {"accents and a character the code page lacks", true, "r\xc3\xa9sum\xc3\xa9\xe2\x82\xac.txt",
       u8"R\u00e9SUM\u00e9.TXT", "What is file name for output? r\xc3\xa9sum\xc3\xa9.txt\n"},
      {"in a folder", true, "\xc3\xa4/b\xc3\xb6lcke.txt", u8"\u00e4/B\u00f6LCKE.TXT",
       "What is file name for output? \xc3\xa4/b\xc3\xb6lcke.txt\n"},
      {"piped", false, "b\xc3\xb6lcke.txt", u8"BLCKE.TXT", "What is file name for output? blcke.txt\n"},
  };
  std::string contents;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramRun run;
    run.writeRoster(rosterBytes(twoPilots()));
    std::filesystem::create_directory(std::filesystem::path(run.folder().path()) / u8"\u00e4");
    if (c.terminal) run.keyboard().decodeAsTerminal();
    EXPECT_EQ(run.run("s\nf\n" + c.typedName + "\ny\n\nn\n").exitStatus, 0);
    const std::filesystem::path file = std::filesystem::path(run.folder().path()) / c.fileName;
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(contains(run.transcript(), c.echo)) << run.transcript();
    const std::string bytes = fileBytes(file.string());
    if (contents.empty()) contents = bytes;
    EXPECT_EQ(bytes, contents);
  }
}

TEST(ProgramFlow, AnExistingOutputFileIsEmptiedEvenWhenNobodyIsReported) {
  ProgramRun run;
  run.writeRoster(rosterBytes(twoPilots()));
  run.folder().write("OUT.TXT", "old contents");
  run.run("s\nf\nout.txt\nn\nn\n");
  EXPECT_EQ(run.fileBytes("OUT.TXT"), "");
}

TEST(ProgramFlow, OnlyTheLastPathComponentIsUpperCased) {
  ProgramRun run;
  run.writeRoster(rosterBytes(twoPilots()));
  ASSERT_TRUE(std::filesystem::create_directory(run.folder().path() + "/reports"));
  EXPECT_EQ(run.run("s\nf\nreports/week1.txt\n").exitStatus, 0);
  EXPECT_TRUE(run.fileExists("reports/WEEK1.TXT"));
}

struct StopCase {
  const char* name;
  std::string roster;
  std::string keys;
  int error;
  int location;
  std::string transcriptEnd;
  std::string errorLine;  // on standard error, after the screen's error stop
};

class ErrorStops : public testing::TestWithParam<StopCase> {};

TEST_P(ErrorStops, EndTheRunWithTheMessage) {
  const StopCase& c = GetParam();
  ProgramRun run;
  if (!c.roster.empty()) run.writeRoster(c.roster);
  const RunOutcome outcome = run.run(c.keys);
  EXPECT_EQ(outcome.exitStatus, 1);
  EXPECT_EQ(outcome.errorLine, c.errorLine);
  EXPECT_EQ(outcome.summaryLine, "");
  const std::string message = "\nError" + std::string(c.error < 0 ? "-" : " ") + std::to_string(c.error) +
                              "  at pgm-ctr: " + std::to_string(c.location) + " \n";
  EXPECT_TRUE(run.transcript().ends_with(c.transcriptEnd + message)) << run.transcript();
}

const std::string kTwoPilots = rosterBytes(twoPilots());

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, ErrorStops,
    testing::Values(
        // A missing roster reads as an empty one: it has no count byte.
        StopCase{"MissingRoster", "", "s\nf\nout.txt\n", kRecordTooShort, kAtRosterCountByte, "",
                 "roster-report: ROSTER.DAT: No such file or directory (run roster-report in the folder that "
                 "holds the game's ROSTER.DAT, or name that folder with -C)\n"},
        StopCase{"RosterWithoutCountByte", std::string("\0\0", 2), "", kRecordTooShort, kAtRosterCountByte, "",
                 "roster-report: error 5 at 11: ROSTER.DAT: the roster holds no record count (the file holds "
                 "2 bytes, and the count is its third)\n"},
        StopCase{"EmptyFileName", kTwoPilots, "s\nf\n   \n", kEmptyFileName, kAtOutputFileName,
                 "What is file name for output?    \n",
                 "roster-report: error 64 at 20: the output file name is empty (type a name for the output "
                 "file)\n"},
        StopCase{"FileNamedAfterTheRoster", kTwoPilots, "s\nf\nroster.dat\n", kAccessDenied,
                 kAtOutputFileCreate, "What is file name for output? roster.dat\n",
                 "roster-report: error 75 at 21: ROSTER.DAT: access denied (the name reaches the roster file, "
                 "which would be emptied; choose another name)\n"},
        // The count claims three slots; the third is missing: the run ends
        // before its screen is cleared.
        StopCase{"RosterShorterThanItsCount", rosterBytes(twoPilots(), 3), "s\nf\nout.txt\ny\n\ny\n\n",
                 kRecordTooShort, kAtRecordByte, "Hit RETURN for next Pilot\n? \n",
                 "roster-report: error 5 at 31: ROSTER.DAT: the roster is shorter than its record count says "
                 "(its count promises 3 pilots, the file holds 2)\n"},
        StopCase{"RecordCutShort", kTwoPilots.substr(0, 4 + 124 + 97), "s\nf\nout.txt\nn\n", kRecordTooShort,
                 kAtRecordByte, "Do you wish to print his stats (y/n)? n\n",
                 "roster-report: error 5 at 31: ROSTER.DAT: the roster is shorter than its record count says "
                 "(its count promises 2 pilots, the file holds 1 and 97 of the 124 bytes of the next)\n"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });
// clang-format on

// A run that fails leaves no file behind that it made up: the folder, on
// disk or in memory, is as it was, and no question was asked.
TEST(ProgramFlow, AMissingRosterLeavesTheFolderAsItWas) {
  {
    ProgramRun run;
    EXPECT_EQ(run.run("s\nf\nout.txt\n").exitStatus, 1);
    EXPECT_TRUE(std::filesystem::is_empty(run.folder().path()));
    EXPECT_FALSE(contains(run.transcript(), "?"));
  }
  {
    ProgramRun run;
    MemoryFileSystem files;
    run.useFiles(files);
    const RunOutcome outcome = run.run("s\nf\nout.txt\n");
    EXPECT_EQ(outcome.exitStatus, 1);
    EXPECT_TRUE(outcome.errorLine.starts_with("roster-report: ROSTER.DAT: No such file or directory (run "))
        << outcome.errorLine;
    EXPECT_EQ(files.fileCount(), 0U);
    EXPECT_EQ(files.calls(FileCall::Create), 0);
  }
}

// Where the roster is looked for and what the closing line says of it.
// The folder in memory tells letter case apart, as a POSIX one does.
struct FindCase {
  const char* name;
  std::map<std::string, std::string> files;  // the folder before the run
  std::string folder;                        // as -C typed it
  std::string errorLine;                     // empty: the run reports Anna Erst
  char separator = '/';                      // the system's, between a folder and a name
};

class FindingTheRoster : public testing::TestWithParam<FindCase> {};

TEST_P(FindingTheRoster, TakesTheOneNameOfAnyCaseAndNeverMakesOne) {
  const FindCase& c = GetParam();
  MemoryFileSystem files;
  files.setFolderSeparator(c.separator);
  for (const auto& [name, bytes] : c.files) files.setFile(name, bytes);
  ProgramRun run;
  run.useFiles(files);
  const RunOutcome outcome = run.run("s\nf\nout.txt\ny\n\nn\n", {c.folder});
  EXPECT_EQ(outcome.errorLine, c.errorLine);
  std::map<std::string, std::string> after = c.files;
  if (c.errorLine.empty()) {
    EXPECT_EQ(outcome.exitStatus, 0);
    EXPECT_TRUE(contains(files.contents("OUT.TXT"), "Anna Erst")) << files.contents("OUT.TXT");
    after["OUT.TXT"] = files.contents("OUT.TXT");
  } else {
    EXPECT_TRUE(run.transcript().ends_with("\nError 5  at pgm-ctr: 11 \n")) << run.transcript();
    EXPECT_FALSE(contains(run.transcript(), "?"));
  }
  // Nothing made, renamed or changed but the output file.
  EXPECT_EQ(files.files(), after);
}

const std::string kAnna = rosterBytes({PilotBuilder().name("Anna Erst").missions(3)});
const std::string kBert = rosterBytes({PilotBuilder().name("Bert Zweit").missions(4)});
const std::string kMissingHint =
    " (run roster-report in the folder that holds the game's ROSTER.DAT, or name that folder with -C)\n";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, FindingTheRoster,
    testing::Values(
        FindCase{"LowerCase", {{"roster.dat", kAnna}}, "", ""},
        FindCase{"MixedCase", {{"Roster.Dat", kAnna}, {"OTHER.DAT", kBert}}, "", ""},
        // ROSTER.DAT itself goes first: the other is not the roster.
        FindCase{"UpperCaseFirst", {{"ROSTER.DAT", kAnna}, {"roster.dat", kBert}}, "", ""},
        FindCase{"TwoOfOtherCase", {{"Roster.dat", kAnna}, {"roster.DAT", kBert}}, "../games",
                 "roster-report: error 5 at 11: ../games/Roster.dat, ../games/roster.DAT: several files are "
                 "named ROSTER.DAT but for letter case (rename the roster to ROSTER.DAT, or keep only one of "
                 "them)\n"},
        FindCase{"NoneInTheFolderOfDashC", {{"ROSTER.BAK", kAnna}, {"ROSTER.DAT.1", kAnna}}, "../empty",
                 "roster-report: ../empty/ROSTER.DAT: No such file or directory" + kMissingHint},
        FindCase{"NoneWithBackslashes", {}, "..\\empty",
                 "roster-report: ..\\empty\\ROSTER.DAT: No such file or directory" + kMissingHint},
        FindCase{"NoneWithTheSystemsBackslash", {}, "empty",
                 "roster-report: empty\\ROSTER.DAT: No such file or directory" + kMissingHint, '\\'},
        FindCase{"NoneWithTheFoldersOwnSlash", {}, "games/empty",
                 "roster-report: games/empty/ROSTER.DAT: No such file or directory" + kMissingHint, '\\'},
        FindCase{"Empty", {{"ROSTER.DAT", ""}}, "",
                 "roster-report: error 5 at 11: ROSTER.DAT: the roster holds no record count (the file is "
                 "empty)\n"},
        FindCase{"OneByteOfOtherCase", {{"roster.dat", "\x01"}}, "",
                 "roster-report: error 5 at 11: roster.dat: the roster holds no record count (the file holds 1 "
                 "byte, and the count is its third)\n"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });
// clang-format on

// The code-page file as UTF-8 text, by the rule the user reads: each byte
// as its screen glyph, NUL dropped, the report's line ends (CR LF) as
// `lineEnd`, a sheet's form feed (FF CR LF) as a form feed alone, and no
// closing form feed. In the names of everyByteRoster() no CR is followed
// by LF, nor FF by CR LF: every other CR, LF and FF is a name's, a glyph.
std::string asUtf8Text(std::string file, const std::string& lineEnd) {
  if (file.ends_with("\f\r\n")) file.resize(file.size() - 3);
  std::string text;
  for (std::size_t i = 0; i < file.size(); ++i) {
    const auto byte = static_cast<std::uint8_t>(file[i]);
    if (file.compare(i, 3, "\f\r\n") == 0) {
      text += '\f';
      i += 2;
    } else if (file.compare(i, 2, "\r\n") == 0) {
      text += lineEnd;
      ++i;
    } else if (byte != 0) {
      text += cp437Glyph(byte);
    }
  }
  return text;
}

// Sixteen pilots whose names hold every byte value, each once.
std::string everyByteRoster() {
  std::vector<PilotBuilder> pilots;
  for (int first = 0; first < 256; first += 16) {
    std::string name;
    for (int byte = first; byte < first + 16; ++byte) name += static_cast<char>(byte);
    pilots.push_back(PilotBuilder().name(name).side(first / 16 % 2).missions(1 + first / 16));
  }
  return rosterBytes(pilots);
}

TEST(ProgramFlow, TheUtf8FileIsTheCodePageFileAsText) {
  const std::string roster = everyByteRoster();
  for (const std::string layout : {"l", "s"}) {
    std::string keys = layout + "\nf\nout.txt\n";
    for (int pilot = 0; pilot < 16; ++pilot) keys += "y\n\n";
    for (const std::string lineEnd : {"\n", "\r\n"}) {
      SCOPED_TRACE(layout + (lineEnd == "\n" ? " LF" : " CR LF"));
      std::string files[2];
      std::string transcripts[2];
      for (const FileEncoding encoding : {FileEncoding::CodePage, FileEncoding::Utf8}) {
        MemoryFileSystem memory;
        memory.setTextLineEnd(lineEnd);
        memory.setFile("ROSTER.DAT", roster);
        ProgramRun run;
        run.useFiles(memory);
        const RunOutcome outcome = run.run(keys, {{}, encoding});
        ASSERT_EQ(outcome.exitStatus, 0) << outcome.errorLine;
        const auto at = static_cast<std::size_t>(encoding == FileEncoding::Utf8);
        files[at] = memory.contents("OUT.TXT");
        transcripts[at] = run.transcript();
      }
      EXPECT_EQ(files[1], asUtf8Text(files[0], lineEnd));
      // Only the file changes.
      EXPECT_EQ(transcripts[1], transcripts[0]);
    }
  }
}

TEST(ProgramFlow, AnErrorStopKeepsWhatTheFileHolds) {
  ProgramRun run;
  run.writeRoster(rosterBytes(twoPilots(), 3));
  run.run("s\nf\nout.txt\ny\n\ny\n\n");
  const std::string file = run.fileBytes("OUT.TXT");
  EXPECT_TRUE(contains(file, "Anna Erst")) << file;
  EXPECT_TRUE(file.ends_with("99.00\r\n")) << file;
}

// In memory, so that it holds for root too, whom permission bits do not
// stop: the roster is only read, so a read-only one is reported; one that
// cannot be opened at all is access denied.
TEST(ProgramFlow, AReadOnlyRosterIsReported) {
  ProgramRun run;
  MemoryFileSystem files;
  files.setFile("ROSTER.DAT", kTwoPilots);
  files.makeReadOnly("ROSTER.DAT");
  run.useFiles(files);
  EXPECT_EQ(run.run("s\nf\nout.txt\n").exitStatus, 0) << run.transcript();
  EXPECT_TRUE(contains(files.contents("OUT.TXT"), "Bert Zweit")) << files.contents("OUT.TXT");
  EXPECT_EQ(files.contents("ROSTER.DAT"), kTwoPilots);
}

TEST(ProgramFlow, AnUnreadableRosterIsAccessDenied) {
  ProgramRun run;
  MemoryFileSystem files;
  files.setFile("ROSTER.DAT", kTwoPilots);
  files.makeUnreadable("ROSTER.DAT");
  run.useFiles(files);
  const RunOutcome outcome = run.run("s\nf\nout.txt\n");
  EXPECT_EQ(outcome.exitStatus, 1);
  EXPECT_TRUE(run.transcript().ends_with("\nError 75  at pgm-ctr: 10 \n")) << run.transcript();
  EXPECT_EQ(
      outcome.errorLine,
      "roster-report: error 75 at 10: ROSTER.DAT: access denied (the roster must be a file that you may "
      "read)\n");
  EXPECT_EQ(files.contents("ROSTER.DAT"), kTwoPilots);
  EXPECT_FALSE(files.exists("OUT.TXT"));
}

TEST(ProgramFlow, PrinterFailuresCutTheReportAtTheFailingByte) {
  struct Case {
    PrinterStatus status;
    int error;
  };
  for (const Case c :
       {Case{{true, false, false}, kPrinterOutOfPaper}, Case{{false, true, false}, kPrinterFault},
        Case{{false, false, true}, kPrinterTimeOut}}) {
    for (const std::size_t failingByte : {std::size_t{0}, std::size_t{57}, std::size_t{300}}) {
      SCOPED_TRACE("error " + std::to_string(c.error) + " after byte " + std::to_string(failingByte));
      ProgramRun run;
      run.writeRoster(kTwoPilots);
      run.printer().failAt(failingByte, c.status);
      EXPECT_EQ(run.run("l\np\ny\n\ny\n\n").exitStatus, 1);
      EXPECT_EQ(run.printer().bytes().size(), failingByte + 1);
      EXPECT_EQ(run.printer().finishes(), 1);
      EXPECT_TRUE(run.transcript().ends_with("\nError " + std::to_string(c.error) + "  at pgm-ctr: 40 \n"))
          << run.transcript();
      EXPECT_FALSE(contains(run.transcript(), "Hit RETURN"));
    }
  }
}

TEST(ProgramFlow, ASignalAtAPromptEndsTheRunKeepingWhatWasWritten) {
  ProgramRun run;
  run.writeRoster(kTwoPilots);
  // Keys: s, Enter, f, Enter, o, Enter, y, Enter, then the wait after the
  // first pilot's report.
  run.keyboard().interruptAt(8, 15);
  const RunOutcome outcome = run.run("s\nf\no\ny\n\ny\n\n");
  EXPECT_EQ(outcome.signal, 15);
  EXPECT_EQ(outcome.exitStatus, 1);
  EXPECT_TRUE(run.fileBytes("O").ends_with("99.00\r\n"));
  EXPECT_EQ(run.printer().finishes(), 1);
  EXPECT_FALSE(contains(run.transcript(), "Error"));
}

// An ending signal leaves a line for the terminal that says so and what
// the output holds by then, as a normal end says where the reports went.
TEST(ProgramFlow, AnInterruptedRunSaysWhatTheOutputHoldsSoFar) {
  struct Case {
    const char* name;
    std::string keys;
    int keyIndex;             // the signal comes before this key; -1: at a printed byte
    std::size_t printedByte;  // after this byte, when keyIndex is -1
    std::string line;         // FOLDER: the run's folder
  };
  ProgramRun first;
  first.writeRoster(kTwoPilots);
  first.run("s\np\ny\n\nn\n");
  const std::size_t firstReport = first.printer().bytes().size();
  // Keys: s, Enter, f, Enter, o, u, t, Enter (index 7), y, Enter, then the
  // wait after the first pilot's report (index 10).
  const Case cases[] = {
      {"at the first question", "s\nf\nout\n", 0, 0, "roster-report: interrupted; no report written\n"},
      {"at the file's name", "s\nf\nout\n", 5, 0, "roster-report: interrupted; no report written\n"},
      {"before the first report", "s\nf\nout\ny\n\n", 8, 0,
       "roster-report: interrupted; no short reports written; FOLDER/OUT is empty\n"},
      {"after the first report", "l\nf\nout\ny\n\ny\n\n", 10, 0,
       "roster-report: interrupted; 1 stats sheet written to FOLDER/OUT\n"},
      {"in the first printed report", "l\np\ny\n\ny\n\n", -1, 57,
       "roster-report: interrupted; part of a stats sheet printed on office, job 41\n"},
      {"in the second printed report", "s\np\ny\n\ny\n\n", -1, firstReport + 3,
       "roster-report: interrupted; 1 short report and part of the next printed on office, job 41\n"},
      {"at the first pilot's question", "s\np\ny\n\n", 4, 0,
       "roster-report: interrupted; no short reports printed\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramRun run;
    run.writeRoster(kTwoPilots);
    run.printer().reported = {"office", "", "", 41};
    if (c.keyIndex >= 0) {
      run.keyboard().interruptAt(c.keyIndex, 2);
    } else {
      run.printer().interruptAt(c.printedByte, 2);
    }
    const RunOutcome outcome = run.run(c.keys);
    std::string line = c.line;
    if (const std::size_t at = line.find("FOLDER/OUT"); at != std::string::npos) {
      const std::filesystem::path file = std::filesystem::path(run.folder().path()) / "OUT";
      line.replace(at, 10, file.lexically_normal().make_preferred().string());
    }
    EXPECT_EQ(outcome.signal, 2);
    EXPECT_EQ(outcome.interruptionLine, line);
    EXPECT_EQ(outcome.summaryLine, "");
  }
}

// The short reports of a whole run on `roster`, as the output file gets them.
std::string shortReportsOf(const std::string& roster) {
  ProgramRun run;
  MemoryFileSystem files;
  files.setFile("ROSTER.DAT", roster);
  run.useFiles(files);
  run.run("s\nf\nout.txt\n");
  return files.contents("OUT.TXT");
}

// A signal that a file call or the printer's wait gives way to ends the run
// as one at a prompt does: by that signal, no error stop, no error line,
// the output file closed with the start of what a whole run writes.
TEST(ProgramFlow, ASignalDuringAFileCallOrAPrinterWaitEndsTheRun) {
  struct Case {
    const char* name;
    std::optional<FileCall> call;  // else after a printer byte
    int index;
    std::size_t outputSize;  // the bytes the output holds; npos: fewer than a whole run's
  };
  const Case cases[] = {
      {"at the first record's open", FileCall::Open, 1, 0},
      {"at the second record's read", FileCall::Read, 2, std::string::npos},
      {"at the output file's create", FileCall::Create, 0, 0},
      {"at a write, two of its bytes out", FileCall::Write, 3, std::string::npos},
      {"after the 58th printed byte", std::nullopt, 57, 58},
  };
  const std::string whole = shortReportsOf(kTwoPilots);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramRun run;
    MemoryFileSystem files;
    files.setFile("ROSTER.DAT", kTwoPilots);
    run.useFiles(files);
    if (c.call) {
      files.interruptAt(*c.call, c.index, 1, 2);
    } else {
      run.printer().interruptAt(static_cast<std::size_t>(c.index), 1);
    }
    const RunOutcome outcome = run.run(c.call ? "s\nf\nout.txt\n" : "s\np\n");
    EXPECT_EQ(outcome.signal, 1);
    EXPECT_EQ(outcome.exitStatus, 1);
    EXPECT_EQ(outcome.errorLine + outcome.summaryLine, "");
    EXPECT_FALSE(contains(run.transcript(), "Error")) << run.transcript();
    EXPECT_EQ(run.printer().finishes(), 1);
    EXPECT_EQ(files.openOutputFiles(), 0);
    EXPECT_EQ(files.contents("ROSTER.DAT"), kTwoPilots);
    const std::string output = !c.call                   ? run.printer().bytes()
                               : files.exists("OUT.TXT") ? files.contents("OUT.TXT")
                                                         : "";
    EXPECT_TRUE(whole.starts_with(output)) << output;
    if (c.outputSize != std::string::npos) {
      EXPECT_EQ(output.size(), c.outputSize);
    } else {
      EXPECT_LT(output.size(), whole.size());
    }
  }
}

TEST(ProgramFlow, APrinterFailureNamesThePrinterAndWhy) {
  ProgramRun run;
  run.writeRoster(kTwoPilots);
  run.printer().reported = {"office", "", "the queue is stopped", 12};
  run.printer().failAt(0, {false, true, false});
  const RunOutcome outcome = run.run("l\np\ny\n\n");
  EXPECT_TRUE(run.transcript().ends_with("\nError 57  at pgm-ctr: 40 \n")) << run.transcript();
  EXPECT_EQ(
      outcome.errorLine,
      "roster-report: error 57 at 40: office: printer fault (the queue is stopped; check the printer, or "
      "answer f to write to a file)\n");
}

// Each hint fits its cause: the same error number calls for another hint
// when a folder is named or the disk takes no file, and a printer that
// stood in for the usual one is told after why the usual one was not used.
TEST(ProgramFlow, TheHintFitsTheCause) {
  struct Case {
    const char* name;
    std::optional<FileFailure> createFails;  // else the printer fails at its first byte
    PrinterReport printer;
    std::string errorLine;
  };
  const Case cases[] = {
      {"a folder named as the file",
       FileFailure::IsFolder,
       {},
       "roster-report: error 75 at 21: OUT.TXT: access denied (type the name of a file, not of a folder, "
       "such "
       "as OUT.TXT)\n"},
      {"a file that may not be written",
       FileFailure::AccessDenied,
       {},
       "roster-report: error 75 at 21: OUT.TXT: access denied (check the permissions of the file and of its "
       "folder)\n"},
      {"a read-only disk",
       FileFailure::ReadOnlyFileSystem,
       {},
       "roster-report: error 70 at 21: OUT.TXT: the disk is write-protected (write the file elsewhere: type "
       "a "
       "path into a folder on a disk you may write to)\n"},
      {"the printer asked for",
       std::nullopt,
       {"office", "", "the queue is stopped", 0},
       "roster-report: error 24 at 40: office: the printer is not answering (the queue is stopped; set up or "
       "switch on a printer, or answer f to write to a file)\n"},
      {"no print service, then the port",
       std::nullopt,
       {"/dev/lp0", "No such file or directory", "", 0, "", "no print service answered at localhost",
        "start the print service"},
       "roster-report: error 24 at 40: no print service answered at localhost (start the print service; then "
       "/dev/lp0 was tried: No such file or directory)\n"},
      {"no default printer, then a port that took nothing",
       std::nullopt,
       {"/dev/lp0", "", "it took no byte within 5 s", 0, "", "the print service has no default printer", ""},
       "roster-report: error 24 at 40: the print service has no default printer (set up or switch on a "
       "printer, or answer f to write to a file; then /dev/lp0 was tried: it took no byte within 5 s)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramRun run;
    MemoryFileSystem files;
    files.setFile("ROSTER.DAT", kTwoPilots);
    run.useFiles(files);
    if (c.createFails) files.failAt(FileCall::Create, 0, *c.createFails);
    run.printer().reported = c.printer;
    run.printer().failAt(0, {false, false, true});
    const RunOutcome outcome = run.run(c.createFails ? "l\nf\nout.txt\n" : "l\np\ny\n\n");
    EXPECT_EQ(outcome.errorLine, c.errorLine);
  }
}

TEST(ProgramFlow, ANormalEndSaysWhereTheReportsWent) {
  struct Case {
    std::string keys;
    std::string summary;  // after the run's folder, for a file
  };
  const Case cases[] = {
      {"s\nf\nout.txt\ny\n\ny\n\n", "roster-report: 2 short reports written to FOLDER/OUT.TXT\n"},
      {"l\nf\n./out.txt\nn\ny\n\n", "roster-report: 1 stats sheet written to FOLDER/OUT.TXT\n"},
      {"l\nf\nout.txt\nn\nn\n", "roster-report: no stats sheets written; FOLDER/OUT.TXT is empty\n"},
      {"l\np\ny\n\ny\n\n", "roster-report: 2 stats sheets printed on office, job 41\n"},
      {"s\np\nn\nn\n", "roster-report: no short reports printed\n"},
  };
  for (const Case& c : cases) {
    ProgramRun run;
    run.writeRoster(kTwoPilots);
    run.printer().reported = {"office", "", "", 41};
    const RunOutcome outcome = run.run(c.keys);
    std::string summary = c.summary;
    if (const std::size_t at = summary.find("FOLDER/OUT.TXT"); at != std::string::npos) {
      // As the system writes a full path: with its own separators.
      const std::filesystem::path file = std::filesystem::path(run.folder().path()) / "OUT.TXT";
      summary.replace(at, 14, file.lexically_normal().make_preferred().string());
    }
    EXPECT_EQ(outcome.exitStatus, 0) << c.keys;
    EXPECT_EQ(outcome.summaryLine, summary) << c.keys;
    EXPECT_EQ(outcome.errorLine, "") << c.keys;
  }
}

// A folder's or a printer's name reaches the summary line only as text:
// an escape sequence, a C1 control, the right-to-left override or a line
// feed in it would act on the terminal or split the line.
TEST(ProgramFlow, TheSummaryShowsTheFolderAndThePrinterOnlyAsText) {
  struct Case {
    std::string folder;
    std::string printer;
    std::string keys;
    std::string summary;
  };
  const Case cases[] = {
      {"/home/\x1b[2J\xc2\x9b"
       "1m",
       "", "l\nf\nout.txt\ny\n\nn\n", "roster-report: 1 stats sheet written to /home/?[2J?1m/OUT.TXT\n"},
      {"/tmp/a\nb\xe2\x80\xae", "", "s\nf\nout.txt\nn\nn\n",
       "roster-report: no short reports written; /tmp/a?b?/OUT.TXT is empty\n"},
      {"/home/me", "off\x1b]0;x\x07ice", "l\np\ny\n\nn\n",
       "roster-report: 1 stats sheet printed on off?]0;x?ice, job 41\n"},
  };
  for (const Case& c : cases) {
    // The run's folder name comes from outside the program.
    MemoryFileSystem files;
    files.setFolder(c.folder);
    files.setFile("ROSTER.DAT", kTwoPilots);
    ProgramRun run;
    run.useFiles(files);
    run.printer().reported = {c.printer, "", "", 41};
    const RunOutcome outcome = run.run(c.keys);
    EXPECT_EQ(outcome.exitStatus, 0) << c.keys;
    EXPECT_EQ(outcome.summaryLine, c.summary) << c.keys;
  }
}

// Standard output that took no text: the reports are all written, the run
// fails, and its line says why, after the error stop too; a signal's end
// says nothing.
TEST(ProgramFlow, AScreenLostOnStandardOutputFailsTheRun) {
  const std::string lost =
      "roster-report: the screen's transcript on standard output is lost: No space left\n";
  for (const bool errorStop : {false, true}) {
    ProgramRun run;
    run.writeRoster(kTwoPilots);
    run.standardOutput().failWith = "No space left";
    run.standardOutput().write("the first screen");
    const RunOutcome outcome = run.run(errorStop ? "l\nf\n\n" : "l\nf\nout.txt\n");
    EXPECT_EQ(outcome.exitStatus, 1) << errorStop;
    EXPECT_EQ(outcome.lostOutputLine, lost) << errorStop;
    EXPECT_EQ(outcome.errorLine.empty(), !errorStop);
    EXPECT_EQ(run.fileBytes("OUT.TXT").find("Stats for the pilot") == std::string::npos, errorStop);
  }
  ProgramRun interrupted;
  interrupted.writeRoster(kTwoPilots);
  interrupted.standardOutput().failWith = "No space left";
  interrupted.standardOutput().write("the first screen");
  interrupted.keyboard().interruptAt(2, SIGTERM);
  EXPECT_EQ(interrupted.run("l\nf\nout.txt\n").lostOutputLine, "");
}

TEST(ProgramFlow, TheSummaryGoesOnlyToATerminalTheErrorLineAlways) {
  struct Case {
    RunOutcome outcome;
    bool terminal;
    std::string written;
  };
  const Case cases[] = {
      {{0, 0, "", "summary\n"}, true, "summary\n"},
      {{0, 0, "", "summary\n"}, false, ""},
      {{1, 0, "error\n", ""}, true, "error\n"},
      {{1, 0, "error\n", ""}, false, "error\n"},
      {{1, 15, "", ""}, true, ""},
      {{1, 15, "", "", "", "interrupted\n"}, true, "interrupted\n"},
      {{1, 15, "", "", "", "interrupted\n"}, false, ""},
      {{1, 0, "", "", "lost\n"}, false, "lost\n"},
  };
  for (const Case& c : cases) {
    StringStream standardError;
    writeClosingLines(c.outcome, standardError, c.terminal);
    EXPECT_EQ(standardError.text, c.written) << c.outcome.errorLine << c.outcome.summaryLine << c.terminal;
    EXPECT_LE(standardError.writes, 1);
  }
}

// A locale that is not UTF-8 is trusted with ASCII alone: a folder's or a
// printer's name beyond it, and a byte 0x9B (CSI on an 8-bit terminal),
// never reach it.
TEST(ProgramFlow, ClosingLinesInALocaleThatIsNotUtf8AreAscii) {
  const RunOutcome outcome{0, 0, "",
                           "roster-report: 1 stats sheet written to /home/J\xc3\xbcrgen/\xe2\x94\x80.TXT\n"};
  for (const auto& [charset, written] :
       {std::pair{TextCharset::Utf8, outcome.summaryLine},
        std::pair{TextCharset::Ascii,
                  std::string("roster-report: 1 stats sheet written to /home/J?rgen/?.TXT\n")}}) {
    StringStream standardError;
    writeClosingLines(outcome, standardError, true, charset);
    EXPECT_EQ(standardError.text, written);
  }
  StringStream standardError;
  writeClosingLines({1, 0,
                     "roster-report: error 76 at 21: \x9b"
                     "2J\xc2\xa0x\n",
                     ""},
                    standardError, false, TextCharset::Ascii);
  EXPECT_EQ(standardError.text, "roster-report: error 76 at 21: ?2J?x\n");
}

}  // namespace
}  // namespace rr::test
