#include "output/prompt_console.h"

#include "failure/run_stop.h"

namespace rr {
namespace {

// The answer that a typed line gives.
std::string answerOf(std::string_view typed) {
  const std::size_t start = typed.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  const std::string_view rest = typed.substr(start);
  return std::string(rest.substr(0, rest.find(',')));
}

constexpr std::size_t kLongestLine = 255;

}  // namespace

std::string PromptConsole::askLine(AsciiText prompt) {
  screen_.show(prompt);
  screen_.show("? ");
  std::string line;
  for (Key key = nextKey(); key.kind != KeyKind::Enter; key = nextKey()) {
    switch (key.kind) {
      case KeyKind::Character: addCharacter(line, static_cast<char>(key.character)); break;
      case KeyKind::Backspace:
      case KeyKind::Left: removeLast(line); break;
      case KeyKind::Escape:
        while (!line.empty()) removeLast(line);
        break;
      case KeyKind::Interrupt: throw RunInterrupted{key.signal};
      case KeyKind::Enter:
      case KeyKind::Ignored: break;
    }
  }
  screen_.endLine();
  return answerOf(line);
}

// The screen is brought up to date only when the user is really waited for.
Key PromptConsole::nextKey() {
  if (!keyboard_.keyReady()) screen_.model().present();
  return keyboard_.readKey();
}

void PromptConsole::addCharacter(std::string& line, char character) {
  if (line.size() == kLongestLine) return;
  line += character;
  // A typed character may be a code-page letter: the screen looks at it.
  screen_.model().write(std::string_view(&character, 1));
}

void PromptConsole::removeLast(std::string& line) {
  if (line.empty()) return;
  line.pop_back();
  screen_.model().eraseBack();
}

}  // namespace rr
