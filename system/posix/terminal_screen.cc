/*
 * Draws through the renderer after update() has compared the signal counts with those last seen. A
 * changed count has the size and the line-end modes asked again and everything repainted.
 */
#include "posix/terminal_screen.h"

#include <sys/ioctl.h>
#include <termios.h>

#include "posix/signals.h"

namespace rr {

void TerminalScreen::present(const ScreenModel& model) {
  update();
  renderer_.present(model);
}

void TerminalScreen::finish(const ScreenModel& model) {
  update();
  renderer_.finish(model);
}

void TerminalScreen::leave(const ScreenModel& model) {
  // A stop before anything was drawn writes nothing here.
  if (renderer_.hasDrawn()) renderer_.leave(model);
}

void TerminalScreen::restore() { renderer_.restoreCursor(); }

void TerminalScreen::update() {
  if (!started_) {
    started_ = true;
    keepScreenForRescue(fd_);
    catchTerminalSignals();
    // The counts are taken before the size is asked: a resize that comes in between changes the
    // count and is caught by the comparison below.
    seenResizes_ = resizeCount();
    seenContinues_ = continueCount();
    querySize();
    queryLineEnds();
  }
  if (resizeCount() != seenResizes_ || continueCount() != seenContinues_) {
    seenResizes_ = resizeCount();
    seenContinues_ = continueCount();
    querySize();
    queryLineEnds();  // the shell may have set other modes meanwhile
    renderer_.repaintAll();
  }
}

void TerminalScreen::queryLineEnds() {
  termios modes{};
  const bool translated =
      tcgetattr(fd_, &modes) == 0 && (modes.c_oflag & OPOST) != 0 && (modes.c_oflag & ONLCR) != 0;
  renderer_.setLineFeedReturns(translated);
}

void TerminalScreen::querySize() {
  winsize size{};
  // A failed call or a size of zero keeps the size the renderer already has.
  if (ioctl(fd_, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return;
  renderer_.resize(size.ws_row, size.ws_col);
}

}  // namespace rr
