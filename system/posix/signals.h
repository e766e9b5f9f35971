// Every signal handler of the program, and every change of the process's
// signal actions: the one room that owns them, which the waits, the
// terminal and the system ask.
//
// The ending signals ask the run to end: every signal whose default action
// would end the process at once, but for the faults and the two that the
// run ignores (SIGPIPE, SIGXFSZ). Their handler only stores the signal; the
// waits, which let the ending signals through only inside their pselect()
// (descriptor_wait.h), wake by it, and the key read, the waits and the file
// calls end the run by it with the terminal restored. SIGKILL and SIGSTOP
// cannot be caught.
//
// A guard is put in place where it is needed. SIGINT, SIGTERM, SIGHUP and
// SIGQUIT, which terminals, shells and users send, are caught from the
// start. The other ending signals are caught once the run has something
// that their own default action would lose: a terminal to put back, or a
// print job to finish; until then that action ends the process by the
// signal at once, and the output file keeps what was written as it would
// otherwise (only the closing line that tells of the interruption is not
// written). The faults are caught once there is a terminal to put back.
// A signal ignored when it would be caught (nohup, a shell's background
// job) stays ignored, and every action is put back as it was at the end.
#pragma once

#include <termios.h>

#include <csignal>

namespace rr {

// The ending signals.

// The last ending signal that came, 0 while none has; stored by the
// handler alone.
extern volatile std::sig_atomic_t caughtEndingSignal;
// 0 while no signal has come: a load of the mark, cheap enough for every
// write of the output file to look at it.
inline int pendingSignal() { return caughtEndingSignal; }
// Every ending signal: SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2,
// SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGIO, SIGPWR, SIGSTKFLT (where the
// system has them) and the real-time signals.
const sigset_t& endingSignalSet();
// Catches SIGINT, SIGTERM, SIGHUP and SIGQUIT (saving the old actions), and
// ignores SIGPIPE, so that a closed standard output only loses text, and
// SIGXFSZ, so that a write past the file-size limit fails with error 61.
void catchEndingSignals();
// Catches every other ending signal too: the run now has a terminal to put
// back or a print job to finish.
void catchEveryEndingSignal();
// Puts back the actions that the ending signals, SIGPIPE and SIGXFSZ had
// before they were caught: from then on, a signal that comes acts as it
// would have without the run, and no wait or file call hears of it.
void restoreEndingSignalHandlers();
// Ends the process by `signal`, its default action put in place first.
[[noreturn]] void endProcessBySignal(int signal);

// The signals that concern a terminal: a resize (SIGWINCH), a stop from the
// keyboard (SIGTSTP) and a continue (SIGCONT). Their handlers only count
// them; the key wait and the screen's refresh act on the counts.

// Installs the counting handlers (once), saving the old ones; and, as the
// run now has a terminal to put back, catches every ending signal and the
// faults.
void catchTerminalSignals();
// Puts the old handlers back.
void restoreTerminalSignalHandlers();
// How many of each have come so far; a consumer keeps the last count seen.
int resizeCount();
int suspendCount();
int continueCount();
// Stops the process as SIGTSTP's default action does (the caller has put
// the terminal back as the shell wants it), and returns once it is
// continued. SIGTSTP is blocked by the caller's wait meanwhile.
void stopAsSuspended();

// The terminal put back when the program dies of a fault: SIGSEGV, SIGABRT,
// SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS or std::terminate. The handler
// does only async-signal-safe work (the modes saved when raw mode began, and
// a fixed reset string for the screen), once, and the process then dies by
// the same signal, so its exit status still tells what happened. `stty
// sane` gives a usable terminal back after SIGKILL.

// Installs the handlers (saving the old ones) and the terminate handler.
void catchFatalSignals();
// Ends what catchFatalSignals() began: a fault from now on gets the action
// it had before, and the terminate handler is put back.
void restoreFatalSignalHandlers();
// The modes to put back on the terminal `fd`: those before raw mode.
void keepModesForRescue(int fd, const termios& modes);
// The screen is drawn on the terminal `fd`: its cursor is shown again.
void keepScreenForRescue(int fd);

}  // namespace rr
