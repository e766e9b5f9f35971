// The screen model and the terminal renderer on fuzzed screens, replayed on
// a small terminal emulator of a fuzzed size from 1x1 up: after every
// refresh the terminal shows the part of the model in view cell for cell
// (with the notice of a cut view), the cursor where the model's is, no
// scroll and no raw control byte; the run's last bytes send no raw control
// byte either.
//
// Input: the terminal's rows and columns, a UTF-8 flag, then pairs of an
// operation and a value: a byte put on the screen, an erase, a line end, a
// clear, a refresh, a resize.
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
  const bool utf8 = (input.byte() & 1) != 0;
  test::StringStream out;
  TerminalRenderer renderer(out, utf8 ? TerminalGlyphs::utf8() : TerminalGlyphs::ascii());
  renderer.resize(rows, columns);
  ScreenModel model(&renderer);
  test::MiniTerminal terminal(rows, columns);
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
        // The terminal at a new size, its cells lost (the renderer repaints
        // them all) but its cursor's visibility kept.
        const int newRows = 1 + value % kMostRows;
        const int newColumns = 1 + input.byte() % kMostColumns;
        if (newRows == rows && newColumns == columns) break;
        rows = newRows;
        columns = newColumns;
        renderer.resize(rows, columns);
        const bool cursorVisible = terminal.cursorVisible;
        terminal = test::MiniTerminal(rows, columns);
        terminal.cursorVisible = cursorVisible;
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
