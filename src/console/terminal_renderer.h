// Draws the screen model on a VT100/ANSI terminal (xterm and the like) in
// its top-left 80x25 cells. Pure: it composes the bytes and hands them to a
// TextStream in one write per refresh; it never asks the terminal anything.
//
// A refresh compares the cells of the rows that the model marks as changed
// with what the renderer drew before and sends only the cells that changed (positioned with CUP and CUF, runs
// of blanks at the end of a line with EL), then puts the terminal's cursor
// where the model's cursor is and sends a BEL for each bell since the last
// refresh. The first refresh, and the one after repaintAll() or resize(),
// clears the terminal and draws everything. No byte of the model ever
// reaches the terminal as a control code: every cell is sent as its code
// page 437 glyph as the terminal's character set spells it (TerminalGlyphs:
// UTF-8, or "?" where the set lacks the glyph).
//
// A terminal smaller than the text area (24 lines of 80 columns) shows the
// part of the screen that holds the cursor: the view follows the cursor's
// row and column, so the prompt being answered is always in sight, and the
// terminal's last line says that the view is cut ("window 60x15: 80x24
// needed"); the notice is the renderer's own, not part of the model. No
// cell is sent beyond the terminal's last column or line, so it never
// scrolls. No alternate screen: at the end the text stays and the cursor
// goes to the start of the line just below the last text (in a cut view at
// most to the notice's line, blanked), where what follows the run (the
// closing line, the shell's prompt) comes; the terminal scrolls only when
// the text reaches its last line.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/display_sink.h"
#include "console/screen_model.h"
#include "console/terminal_glyphs.h"
#include "platform/text_stream.h"

namespace rr {

class TerminalRenderer : public DisplaySink {
 public:
  // `glyphs` lasts as long as the renderer.
  explicit TerminalRenderer(TextStream& out, const TerminalGlyphs& glyphs = TerminalGlyphs::utf8())
      : out_(out), glyphs_(glyphs) {}

  // The terminal's size in cells; a change repaints everything at the next
  // refresh.
  void resize(int rows, int columns);
  // The next refresh draws everything anew (after the terminal was used by
  // someone else, as after Ctrl-Z).
  void repaintAll() { drawn_ = false; }
  // Whether the terminal's output processing turns a line feed into CR LF
  // itself (ONLCR): a line end is then sent as a line feed alone, not as a
  // CR that the terminal would get twice.
  void setLineFeedReturns(bool returns) { lineFeedReturns_ = returns; }
  bool hasDrawn() const { return everDrawn_; }
  // The model's cell at the terminal's top-left: not 0 only in a cut view.
  int viewTop() const { return top_; }
  int viewLeft() const { return left_; }
  static std::string_view showCursor() { return "\x1b[?25h"; }

  // The bytes that bring the terminal up to date with `model`; remembers
  // them as drawn. Exposed for tests; present() writes them.
  std::string refresh(const ScreenModel& model);
  // refresh(), then the cursor to the start of the line just below the last
  // text (scrolling one line there when the terminal has no such line).
  std::string finishing(const ScreenModel& model);
  // Makes the terminal fit for the shell while the program is stopped:
  // the cursor below the text and visible; the next refresh draws
  // everything anew.
  void leave(const ScreenModel& model);
  // Shows the cursor again if the renderer hid it.
  void restoreCursor();

  void bell() override { ++bells_; }
  void present(const ScreenModel& model) override { send(refresh(model)); }
  void finish(const ScreenModel& model) override { send(finishing(model)); }

 private:
  static constexpr int kRows = ScreenModel::kRows;
  static constexpr int kColumns = ScreenModel::kColumns;

  // What a cell looks like: TerminalGlyphs::alike() of its byte. Two bytes
  // that look alike never need to be sent again.
  using RowCells = std::array<std::uint8_t, kColumns>;

  std::uint8_t shownAs(std::uint8_t byte) const;
  void appendGlyph(std::string& bytes, std::uint8_t shown) const;
  RowCells modelRow(const ScreenModel& model, int row) const;
  // Sends what changed on terminal row `row` to make it show `want`.
  void drawRow(std::string& bytes, int row, const RowCells& want);
  std::string moveCode(int row, int column) const;
  // Appends moveCode() and takes the cursor there.
  void moveTo(std::string& bytes, int row, int column);
  std::string belowText(const ScreenModel& model);
  std::string_view lineEnd() const { return lineFeedReturns_ ? "\n" : "\r\n"; }
  void send(const std::string& bytes);

  int shownRows() const { return rows_ < kRows ? rows_ : kRows; }
  int visibleColumns() const { return columns_ < kColumns ? columns_ : kColumns; }

  // The view of a window too small for the screen.
  bool cut() const;
  bool hasNotice() const;
  int noticeRow() const { return shownRows() - 1; }
  int viewRows() const;
  static int followed(int cursor, int span, int total);
  void follow(const ScreenModel& model);
  RowCells notice() const;

  TextStream& out_;
  const TerminalGlyphs& glyphs_;
  bool lineFeedReturns_ = false;
  int rows_ = kRows;
  int columns_ = kColumns;
  int top_ = 0;
  int left_ = 0;
  // What the terminal shows, as shownAs() bytes; valid only while drawn_.
  std::array<std::uint8_t, ScreenModel::kCells> shown_{};
  bool drawn_ = false;
  bool everDrawn_ = false;
  // The terminal's cursor; -1 when unknown (after a glyph in the last
  // column, where terminals differ).
  int cursorRow_ = -1;
  int cursorColumn_ = -1;
  bool cursorHidden_ = false;
  int bells_ = 0;
};

}  // namespace rr
