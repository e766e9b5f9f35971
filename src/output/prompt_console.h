// Line prompts on the console.
#pragma once

#include <string>
#include <string_view>

#include "output/channel.h"
#include "platform/keyboard.h"

namespace rr {

class PromptConsole {
 public:
  PromptConsole(ScreenChannel& screen, Keyboard& keyboard) : screen_(screen), keyboard_(keyboard) {}

  // Shows the prompt and "? ", reads a line key by key and ends the line.
  // The answer drops the line's leading blanks and stops before its first
  // comma; trailing blanks belong to it.
  std::string askLine(AsciiText prompt);

  // Blanks the screen; the cursor goes to column 1 of the top line.
  void clearScreen() { screen_.model().clear(); }
  ScreenChannel& screen() { return screen_; }

 private:
  Key nextKey();
  void addCharacter(std::string& line, char character);
  void removeLast(std::string& line);

  ScreenChannel& screen_;
  Keyboard& keyboard_;
};

}  // namespace rr
