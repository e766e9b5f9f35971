// The screen model and the terminal renderer on fuzzed screens, replayed on
// a small terminal emulator of a fuzzed size from 1x1 up, with or without
// the terminal's line-feed-returns mode (ONLCR, which a terminal keeps in raw
// mode): after every refresh the terminal shows the part of the model in
// view cell for cell (with the notice of a cut view), the cursor where the
// model's is, no scroll and no raw control byte; the run's last bytes send
// no raw control byte either. The program may be suspended: the renderer
// leaves the terminal to the shell, the shell writes whatever it writes
// (and may change the line-feed mode and the size), and on resume the
// repaint shows the model exactly again.
//
// Input: the terminal's rows and columns, a flags byte (bit 0 UTF-8, bit 1
// line feeds return), then pairs of an operation and a value: a byte put on
// the screen, an erase, a line end, a clear, a refresh, a resize, a suspend
// (the value the length of the shell's bytes, which follow, then a byte of
// the new line-feed mode and size).
#include "console/screen_model.h"
#include "console/terminal_renderer.h"
#include "fuzz_input.h"
#include "support/fakes.h"
#include "support/mini_terminal.h"

namespace {

constexpr int kMostRows = 30;
constexpr int kMostColumns = 100;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace rr;
  fuzz::FuzzInput input(data, size);
  int rows = 1 + input.byte() % kMostRows;
  int columns = 1 + input.byte() % kMostColumns;
  const std::uint8_t flags = input.byte();
  const bool utf8 = (flags & 1) != 0;
  bool lineFeedReturns = (flags & 2) != 0;
  test::StringStream out;
  TerminalRenderer renderer(out, utf8 ? TerminalGlyphs::utf8() : TerminalGlyphs::ascii());
  renderer.resize(rows, columns);
  renderer.setLineFeedReturns(lineFeedReturns);
  ScreenModel model(&renderer);
  test::MiniTerminal terminal(rows, columns, lineFeedReturns);
  const auto refresh = [&] {
    out.text.clear();
    model.present();
    terminal.run(out.text);
    const std::string difference = test::differenceFrom(terminal, model, renderer, rows, columns, utf8);
    fuzz::require(difference.empty(), "the terminal shows the model", difference);
  };
  while (!input.empty()) {
    const std::uint8_t operation = input.byte();
    const std::uint8_t value = input.byte();
    switch (operation % 16) {
      case 10: model.eraseBack(); break;
      case 11: model.newLine(); break;
      case 12: model.clear(); break;
      case 13: refresh(); break;
      case 14: {
        // The terminal gets a new size: its cells are lost (the renderer
        // repaints them all), but its cursor stays shown or hidden.
        const int newRows = 1 + value % kMostRows;
        const int newColumns = 1 + input.byte() % kMostColumns;
        if (newRows == rows && newColumns == columns) break;
        rows = newRows;
        columns = newColumns;
        renderer.resize(rows, columns);
        const bool cursorVisible = terminal.cursorVisible;
        terminal = test::MiniTerminal(rows, columns, lineFeedReturns);
        terminal.cursorVisible = cursorVisible;
        refresh();
        break;
      }
      case 15: {
        // Ctrl-Z and fg: the renderer leaves the terminal fit for the shell,
        // the shell writes on it (scrolling, moving, erasing, anything it
        // knows), perhaps with a new line-feed mode and size; then the
        // renderer repaints.
        out.text.clear();
        renderer.leave(model);
        terminal.run(out.text);
        fuzz::require(terminal.problems.empty() && terminal.cursorVisible, "the shell gets a plain terminal",
                      terminal.problems.empty() ? "the cursor is hidden" : terminal.problems[0]);
        terminal.run(input.bytes(value));
        terminal.problems.clear();
        terminal.scrolled = false;
        const std::uint8_t resumed = input.byte();
        lineFeedReturns = (resumed & 1) != 0;
        terminal.setLineFeedReturns(lineFeedReturns);
        renderer.setLineFeedReturns(lineFeedReturns);
        if (resumed & 2) {
          rows = 1 + resumed / 4 % kMostRows;
          renderer.resize(rows, columns);
          terminal = test::MiniTerminal(rows, columns, lineFeedReturns);
        }
        renderer.repaintAll();
        refresh();
        break;
      }
      default: model.put(value); break;
    }
  }
  refresh();
  out.text.clear();
  model.finish();
  terminal.run(out.text);
  fuzz::require(terminal.problems.empty(), "the last bytes are plain",
                terminal.problems.empty() ? "" : terminal.problems[0]);
  return 0;
}
