// -n and -o as the Windows spooler's job settings take them: the copies,
// the paper and the sides, into a printer's DEVMODE; any other option is
// refused, word for word as typed.
#include "windows/spooler_job_settings.h"

#include <gtest/gtest.h>

#include "windows/job_devmode.h"

namespace rr {
namespace {

struct SettingsCase {
  JobSettings job;
  short copies;
  short paper;
  short duplex;
  std::string refused;
};

TEST(SpoolerJobSettings, TakeCopiesPaperAndSidesAndRefuseTheRest) {
  const SettingsCase cases[] = {
      {{}, 0, 0, 0, ""},
      {{2, {}}, 2, 0, 0, ""},
      {{0, {"media=A4"}}, 0, DMPAPER_A4, 0, ""},
      {{0, {"media=letter", "sides=two-sided-long-edge"}}, 0, DMPAPER_LETTER, DMDUP_VERTICAL, ""},
      {{3, {"media=na_legal_8.5x14in sides=two-sided-short-edge"}}, 3, DMPAPER_LEGAL, DMDUP_HORIZONTAL, ""},
      {{0, {"sides=one-sided", "media=iso_a5_148x210mm"}}, 0, DMPAPER_A5, DMDUP_SIMPLEX, ""},
      {{0, {"media=A4", "page-ranges=1-2"}}, 0, DMPAPER_A4, 0, "page-ranges=1-2"},
      {{0, {"media=A4 fit-to-page"}}, 0, DMPAPER_A4, 0, "media=A4 fit-to-page"},
      {{0, {"media=Foolscap"}}, 0, 0, 0, "media=Foolscap"},
      {{0, {"sides=two-sided"}}, 0, 0, 0, "sides=two-sided"},
      {{0, {"copies=2"}}, 0, 0, 0, "copies=2"},
      {{0, {"media"}}, 0, 0, 0, "media"},
  };
  for (const SettingsCase& c : cases) {
    const std::string words = testing::PrintToString(c.job.options);
    const SpoolerJobChoice choice = spoolerJobSettings(c.job);
    EXPECT_EQ(choice.refused, c.refused) << words;
    if (!c.refused.empty()) continue;
    EXPECT_EQ(choice.settings.copies, c.copies) << words;
    EXPECT_EQ(choice.settings.paperSize, c.paper) << words;
    EXPECT_EQ(choice.settings.duplex, c.duplex) << words;
    EXPECT_EQ(choice.settings.empty(), c.job.empty()) << words;
  }
}

// What is asked is set and marked; a paper by its number replaces one by
// its length, width or form; what is not asked keeps the printer's own.
TEST(SpoolerJobSettings, GoIntoTheDevmodeMarkedAsSet) {
  DEVMODEW mode{};
  mode.dmFields = DM_PAPERLENGTH | DM_PAPERWIDTH | DM_FORMNAME | DM_ORIENTATION;
  mode.dmCopies = 1;
  mode.dmDuplex = DMDUP_SIMPLEX;
  applyJobSettings({2, DMPAPER_A4, 0}, mode);
  EXPECT_EQ(mode.dmCopies, 2);
  EXPECT_EQ(mode.dmPaperSize, DMPAPER_A4);
  EXPECT_EQ(mode.dmDuplex, DMDUP_SIMPLEX);
  EXPECT_EQ(mode.dmFields, static_cast<DWORD>(DM_COPIES | DM_PAPERSIZE | DM_ORIENTATION));
  applyJobSettings({0, 0, DMDUP_VERTICAL}, mode);
  EXPECT_EQ(mode.dmDuplex, DMDUP_VERTICAL);
  EXPECT_EQ(mode.dmFields, static_cast<DWORD>(DM_COPIES | DM_PAPERSIZE | DM_ORIENTATION | DM_DUPLEX));
}

}  // namespace
}  // namespace rr
