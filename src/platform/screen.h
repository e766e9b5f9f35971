// The PC's 80x25 text display as the program writes to it: text at the
// cursor, line ends, clears and line editing; the console's screen model
// holds the cells and shows them.
#pragma once

#include <string_view>

#include "platform/ascii_text.h"

namespace rr {

class Screen {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  virtual ~Screen() = default;
  // Writes the program's own text at the cursor as it is: no byte of it
  // acts, and none is looked at.
  virtual void writeAscii(AsciiText text) = 0;
  // Writes bytes from the roster or the keyboard at the cursor, each
  // looked at: the control bytes 7, 9, 10, 11, 12, 13 and 28 to 31 act;
  // every other byte is shown as a character.
  virtual void write(std::string_view bytes) = 0;
  // The cursor goes to column 1 of the next line, scrolling on line 24.
  virtual void newLine() = 0;
  // All lines blank, cursor in column 1 of the top line.
  virtual void clear() = 0;
  // Blanks the character before the cursor and moves onto it (line editing).
  virtual void eraseBack() = 0;
  // Characters before the cursor on its line, 0 to 79: read at every item
  // that the screen is written, so kept here rather than asked for.
  int cursorColumn() const { return cursorColumn_; }
  const int& cursorColumnPlace() const { return cursorColumn_; }
  // Hands the changes to the display: before a wait for a key.
  virtual void present() = 0;
  // Hands the last changes to the display at the end of the run.
  virtual void finish() = 0;

 protected:
  int cursorColumn_ = 0;
};

}  // namespace rr
