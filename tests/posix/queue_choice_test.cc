// Which queue a run prints on, and what named it: -P, the variables, the
// user's lpoptions file, the system's, in that order.
#include "posix/queue_choice.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "support/temp_folder.h"

namespace rr {
namespace {

// Sets the variables of the choice for one case and puts them back after.
class ChoiceVariables {
 public:
  // Goes through the four fixed names, not through `values`: the old value is saved before it is
  // overwritten, and a name the case does not give is unset, so that the environment the tests
  // were started in cannot decide a case. A key outside the four would be ignored.
  explicit ChoiceVariables(const std::map<std::string, std::optional<std::string>>& values) {
    for (const char* name : {"LPDEST", "PRINTER", "HOME", "CUPS_SERVERROOT"}) {
      const char* value = ::getenv(name);
      saved_[name] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
      const auto given = values.find(name);
      set(name, given != values.end() ? given->second : std::nullopt);
    }
  }
  // Runs also when an expectation has failed. A variable that was not set before is unset again,
  // not left empty.
  ~ChoiceVariables() {
    for (const auto& [name, value] : saved_) set(name, value);
  }

 private:
  // Null and empty differ here: null removes the variable, an empty string sets it to nothing, and
  // the cases with an empty LPDEST or PRINTER depend on that.
  static void set(const std::string& name, const std::optional<std::string>& value) {
    value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
  }
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST(QueueChoice, TheLpoptionsDefaultIsTheFirstDefaultLine) {
  EXPECT_EQ(lpoptionsDefault("Default pdf\n"), "pdf");
  // The Dest line is passed over, the keyword counts in lower case too, and the instance stays in
  // the name while the options after the blank are cut off.
  EXPECT_EQ(lpoptionsDefault("Dest other media=A4\ndefault pdf/draft sides=two-sided-long-edge\n"),
            "pdf/draft");
  // Leading blanks, the tab and the CR are no part of the name, and a later Default does not
  // replace the first.
  EXPECT_EQ(lpoptionsDefault("  DEFAULT\tpdf\r\nDefault later\n"), "pdf");
  // None of these lines names a queue: a Dest line, a longer word that begins with Default, a line
  // behind #, and a Default with nothing after it.
  EXPECT_EQ(lpoptionsDefault("Dest pdf\nDefaults x\n# Default old\nDefault\n"), "");
  EXPECT_EQ(lpoptionsDefault(""), "");
}

struct ChoiceCase {
  const char* name;
  std::optional<NamedPrinter> commandLine;
  // The test adds HOME and CUPS_SERVERROOT itself, over any given here.
  std::map<std::string, std::optional<std::string>> variables;
  const char* userDefault;    // the Default of $HOME/.cups/lpoptions, when not null
  const char* systemDefault;  // the Default of $CUPS_SERVERROOT/lpoptions, when not null
  std::string queue;
  // Tells an empty queue that a variable named from no queue named at all, since `queue` is "" for
  // both.
  NamedQueue::Source source;
  std::string namedBy;  // "HOME" and "ROOT" stand for the folders
};

// clang-format off
const ChoiceCase kChoiceCases[] = {
    {"DashPOverEverything", NamedPrinter{"cli", "-P"}, {{"LPDEST", "env"}, {"PRINTER", "env"}}, "user", "system",
     "cli", NamedQueue::Source::CommandLine, "-P"},
    {"LpdestOverPrinter", std::nullopt, {{"LPDEST", "first"}, {"PRINTER", "second"}}, "user", nullptr,
     "first", NamedQueue::Source::Variable, "LPDEST"},
    // As libcups reads them: a variable set but empty names an empty queue.
    {"AnEmptyLpdestStillNamesOne", std::nullopt, {{"LPDEST", ""}, {"PRINTER", "rawq"}}, "user", nullptr,
     "", NamedQueue::Source::Variable, "LPDEST"},
    {"AnEmptyPrinter", std::nullopt, {{"PRINTER", ""}}, "user", nullptr,
     "", NamedQueue::Source::Variable, "PRINTER"},
    {"PrinterLpNamesNothing", std::nullopt, {{"PRINTER", "lp"}}, "user", nullptr,
     "user", NamedQueue::Source::Lpoptions, "HOME/.cups/lpoptions"},
    {"TheUsersOverTheSystems", std::nullopt, {}, "user", "system",
     "user", NamedQueue::Source::Lpoptions, "HOME/.cups/lpoptions"},
    {"TheSystemsLpoptions", std::nullopt, {}, nullptr, "system",
     "system", NamedQueue::Source::Lpoptions, "ROOT/lpoptions"},
    {"NothingNamesAQueue", std::nullopt, {}, nullptr, nullptr, "", NamedQueue::Source::None, ""},
};
// clang-format on

class QueueChoiceCase : public testing::TestWithParam<ChoiceCase> {};

TEST_P(QueueChoiceCase, NamesTheQueueAndWhatNamedIt) {
  const ChoiceCase& c = GetParam();
  test::TempFolder folder;
  const std::string home = folder.path() + "/home";
  const std::string root = folder.path() + "/root";
  std::filesystem::create_directories(home + "/.cups");
  std::filesystem::create_directories(root);
  // Null leaves the file out altogether; the folder it would stand in is there either way.
  if (c.userDefault != nullptr)
    folder.write("home/.cups/lpoptions", std::string("Default ") + c.userDefault + "\n");
  if (c.systemDefault != nullptr)
    folder.write("root/lpoptions", std::string("Default ") + c.systemDefault + "\n");
  std::map<std::string, std::optional<std::string>> variables = c.variables;
  variables["HOME"] = home;
  variables["CUPS_SERVERROOT"] = root;
  // Must be set before namedQueue() reads the environment. Declared after `folder`, it is
  // destroyed first, so the variables no longer point into the folder when that goes.
  const ChoiceVariables set(variables);

  const NamedQueue named = namedQueue(c.commandLine);
  EXPECT_EQ(named.name, c.queue);
  EXPECT_EQ(named.source, c.source);
  std::string namedBy = c.namedBy;
  // Only the first four letters are exchanged: "HOME/.cups/lpoptions" becomes the path of `home`
  // followed by "/.cups/lpoptions", while "-P" and "LPDEST" stay as they are.
  if (namedBy.starts_with("HOME")) namedBy.replace(0, 4, home);
  if (namedBy.starts_with("ROOT")) namedBy.replace(0, 4, root);
  EXPECT_EQ(named.namedBy, namedBy);
}

// The case's name becomes part of the test's name, so it must be unique and without blanks or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Sources, QueueChoiceCase, testing::ValuesIn(kChoiceCases),
                         [](const testing::TestParamInfo<ChoiceCase>& each) { return each.param.name; });

TEST(QueueChoice, AnInstanceIsSplitOffTheQueue) {
  const NamedQueue named{"pdf/draft", NamedQueue::Source::CommandLine, "-P"};
  EXPECT_EQ(named.queue(), "pdf");
  EXPECT_EQ(named.instance(), "draft");
  // The outer parentheses keep the macro from taking the commas between the braces as ends of its
  // arguments.
  EXPECT_EQ((NamedQueue{"pdf", NamedQueue::Source::Variable, "PRINTER"}.instance()), "");
  EXPECT_EQ(named.namedByWords(), "named by -P");
  EXPECT_EQ((NamedQueue{"pdf", NamedQueue::Source::Lpoptions, "/h/.cups/lpoptions"}.namedByWords()),
            "named as the default in /h/.cups/lpoptions");
}

}  // namespace
}  // namespace rr
