/*
 * Turns a job's copies and -o words into DEVMODE numbers by looking values up in fixed tables.
 * spoolerJobSettings cuts each word into options, and take stores the code found for each. A code
 * of 0 means both "not found" and "not set", so no table row may use it. The first refusal stops
 * the reading and can leave the settings half filled, so callers look at refused first.
 */
#include "windows/spooler_job_settings.h"

#include <windows.h>

#include <string_view>

#include "platform/file_system.h"

namespace rr {
namespace {

struct Paper {
  std::string_view name;     // as lp users type it, in any letter case
  std::string_view pwgName;  // the size's PWG name
  short code;
};

constexpr Paper kPapers[] = {
    {"A4", "iso_a4_210x297mm", DMPAPER_A4},
    {"A3", "iso_a3_297x420mm", DMPAPER_A3},
    {"A5", "iso_a5_148x210mm", DMPAPER_A5},
    {"Letter", "na_letter_8.5x11in", DMPAPER_LETTER},
    {"Legal", "na_legal_8.5x14in", DMPAPER_LEGAL},
    {"Executive", "na_executive_7.25x10.5in", DMPAPER_EXECUTIVE},
    {"Tabloid", "na_ledger_11x17in", DMPAPER_TABLOID},
};

struct Sides {
  std::string_view keyword;
  short code;
};

constexpr Sides kSides[] = {
    {"one-sided", DMDUP_SIMPLEX},
    {"two-sided-long-edge", DMDUP_VERTICAL},
    {"two-sided-short-edge", DMDUP_HORIZONTAL},
};

constexpr std::string_view kBlanks = " \t";

short paperNamed(std::string_view value) {
  for (const Paper& paper : kPapers) {
    // The short name matches in any letter case, the PWG name only exactly.
    if (sameNameButForCase(value, paper.name) || value == paper.pwgName) return paper.code;
  }
  return 0;
}

short sidesNamed(std::string_view value) {
  for (const Sides& sides : kSides) {
    if (value == sides.keyword) return sides.code;
  }
  return 0;
}

// Takes one NAME=VALUE; false when the spooler has no setting for it.
bool take(std::string_view option, SpoolerJobSettings& settings) {
  // The first '=' splits the option; "media=" gives an empty value, which no row matches, so it is
  // refused.
  const std::size_t equals = option.find('=');
  if (equals == std::string_view::npos) return false;
  const std::string_view name = option.substr(0, equals);
  const std::string_view value = option.substr(equals + 1);
  if (name == "media") {
    // A later option replaces an earlier one: "media=A4 media=A3" ends with A3.
    settings.paperSize = paperNamed(value);
    return settings.paperSize != 0;
  }
  if (name == "sides") {
    settings.duplex = sidesNamed(value);
    return settings.duplex != 0;
  }
  return false;
}

}  // namespace

SpoolerJobChoice spoolerJobSettings(const JobSettings& job) {
  SpoolerJobChoice choice;
  choice.settings.copies = static_cast<short>(job.copies);  // at most kMostCopies
  for (const std::string& word : job.options) {
    std::string_view rest = word;
    while (!rest.empty()) {
      const std::size_t start = rest.find_first_not_of(kBlanks);
      // Blanks at a word's end, or a word of nothing else, ask for nothing and are not refused.
      if (start == std::string_view::npos) break;
      rest.remove_prefix(start);
      const std::string_view option = rest.substr(0, rest.find_first_of(kBlanks));
      rest.remove_prefix(option.size());
      if (!take(option, choice.settings)) {
        // The whole word is reported, not just the option that failed.
        choice.refused = word;
        return choice;
      }
    }
  }
  return choice;
}

}  // namespace rr
