// The terminal put back when the program dies of a fault: SIGSEGV, SIGABRT,
// SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS or std::terminate. The handler does only async-signal-safe
// work (the modes saved when raw mode began, and a fixed reset string for
// the screen), once, and the process then dies by the same signal, so its
// exit status still tells what happened. SIGKILL and SIGSTOP cannot be
// caught; `stty sane` gives a usable terminal back after SIGKILL.
#pragma once

#include <termios.h>

namespace rr {

// Installs the handlers (saving the old ones) and the terminate handler;
// called once the run has a terminal to put back (terminal_signals.h).
void catchFatalSignals();
// Ends what catchFatalSignals() began: a fault from now on gets the action
// it had before, and the terminate handler is put back.
void restoreFatalSignalHandlers();

// The modes to put back on the terminal `fd`: those before raw mode.
void keepModesForRescue(int fd, const termios& modes);
// The screen is drawn on the terminal `fd`: its cursor is shown again.
void keepScreenForRescue(int fd);

}  // namespace rr
