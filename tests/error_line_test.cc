#include "app/error_line.h"

#include <gtest/gtest.h>

#include "console/printable_text.h"

namespace rr::test {
namespace {

struct LineCase {
  const char* name;
  RunStop stop;
  std::string line;
};

class ErrorLines : public testing::TestWithParam<LineCase> {};

TEST_P(ErrorLines, SayWhatFailedAndWhy) { EXPECT_EQ(errorLine(GetParam().stop), GetParam().line); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, ErrorLines,
    testing::Values(
        // The system's words stand in place of the program's own.
        LineCase{"SystemMessageAndHint", {kAccessDenied, kAtRosterCountOpen, {"ROSTER.DAT", "Permission denied"}},
                 "roster-report: error 75 at 10: ROSTER.DAT: Permission denied (the roster must be a file that "
                 "you may read)\n"},
        LineCase{"OwnWordsWithoutASystemMessage", {kPrinterFault, kAtPrinterByte, {"office", "", "the queue is stopped"}},
                 "roster-report: error 57 at 40: office: printer fault (the queue is stopped; check the printer, "
                 "or answer f to write to a file)\n"},
        // The same number has another hint at another place, or none.
        LineCase{"HintByLocation", {kAccessDenied, kAtOutputFileCreate, {"OUT.TXT", "Permission denied"}},
                 "roster-report: error 75 at 21: OUT.TXT: Permission denied (check the permissions of the file "
                 "and of its folder)\n"},
        // The roster is only read: a read-only disk under it is no cause to move it.
        LineCase{"ReadOnlyDiskUnderTheRoster", {kWriteProtected, kAtRecordOpen, {"ROSTER.DAT", "Read-only file system"}},
                 "roster-report: error 70 at 30: ROSTER.DAT: Read-only file system\n"},
        LineCase{"DiskFullOnlyHintsForTheOutputFile", {kDiskFull, kAtRosterCountOpen, {"ROSTER.DAT", "No space left on device"}},
                 "roster-report: error 61 at 10: ROSTER.DAT: No space left on device\n"},
        LineCase{"NoHintNoCause", {kMediaError, kAtRecordOpen, {"ROSTER.DAT", "Input/output error"}},
                 "roster-report: error 72 at 30: ROSTER.DAT: Input/output error\n"},
        LineCase{"CauseWithoutHint", {kRecordTooShort, kAtRecordByte, {"ROSTER.DAT", "", "its count promises 3"}},
                 "roster-report: error 5 at 31: ROSTER.DAT: the roster is shorter than its record count says "
                 "(its count promises 3)\n"},
        // A thrower's own hint replaces the usual one.
        LineCase{"OwnHint", {kAccessDenied, kAtOutputFileCreate, {"ROSTER.DAT", "", "it is the roster", "pick another"}},
                 "roster-report: error 75 at 21: ROSTER.DAT: access denied (it is the roster; pick another)\n"},
        LineCase{"NothingButNumbers", {kEmptyFileName, kAtOutputFileName},
                 "roster-report: error 64 at 20: the output file name is empty (type a name for the output file)\n"},
        LineCase{"UnknownNumber", {99, 7}, "roster-report: error 99 at 7: failure\n"},
        // Names and messages never bring a control byte along.
        LineCase{"ControlBytesAreMasked", {kPathNotFound, kAtOutputFileCreate, {"A\x1b[2J\n", "bad\a"}},
                 "roster-report: error 76 at 21: A?[2J?: bad? (the folders in the name must exist)\n"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });
// clang-format on

TEST(PrintableText, KeepsPrintableCharactersAndMasksTheRest) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain/OUT.TXT", "plain/OUT.TXT"},
      {"/home/J\xc3\xbcrgen/\xe2\x94\x80", "/home/J\xc3\xbcrgen/\xe2\x94\x80"},  // ü and a box piece
      {std::string("a\0b\tc\x7f", 6), "a?b?c?"},
      {"\xc2\x9b"
       "2J",
       "?2J"},  // C1 CSI in UTF-8
      {"\x9b"
       "2J",
       "?2J"},                       // a lone C1 byte
      {"\xc0\xaf", "??"},            // an overlong slash
      {"\xed\xa0\x80", "???"},       // a surrogate
      {"\xe2\x94", "??"},            // cut short at the end
      {"\xf4\x90\x80\x80", "????"},  // beyond U+10FFFF
      {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
      // Format controls and separators that turn, hide or break the text.
      {"office\xe2\x80\xaetxt.exe", "office?txt.exe"},  // U+202E right-to-left override
      {"a\xe2\x80\xa8"
       "b\xe2\x80\xa9"
       "c",
       "a?b?c"},  // U+2028, U+2029
      {"\xef\xbb\xbf"
       "x\xe2\x80\x8b"
       "y\xc2\xad"
       "z",
       "?x?y?z"},                                                // U+FEFF, U+200B, U+00AD
      {"\xd8\x9c\xe2\x81\xa6\xe2\x81\xa9\xe2\x81\xa0", "????"},  // U+061C, U+2066, U+2069, U+2060
      {"\xf3\xa0\x80\x81\xf3\xa0\x81\xbf", "??"},                // U+E0001, U+E007F
      // Their neighbours show as text.
      {"\xe2\x80\x90\xe2\x80\xa7\xe2\x80\xaf\xe2\x81\xa5\xef\xbb\xbe",
       "\xe2\x80\x90\xe2\x80\xa7\xe2\x80\xaf\xe2\x81\xa5\xef\xbb\xbe"},  // U+2010, U+2027, U+202F, U+2065,
                                                                         // U+FEFE
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(printableText(text), shown) << text;
}

TEST(PrintableText, InAsciiEveryCharacterBeyondItIsOneQuestionMark) {
  EXPECT_EQ(printableText("/home/J\xc3\xbcrgen/\xe2\x94\x80 \xf0\x9f\x98\x80\x9b\xff~", TextCharset::Ascii),
            "/home/J?rgen/? ???~");
}

}  // namespace
}  // namespace rr::test
