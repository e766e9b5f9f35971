// The signals that ask the run to end: every signal whose default action
// would end the process at once, but for the faults (fatal_signals.h) and
// the two that the run ignores (SIGPIPE, SIGXFSZ). The handler only stores
// the signal; the waits, which let the ending signals through only inside
// their pselect() (descriptor_wait.h), wake by it, and the key read, the
// waits and the file calls end the run by it with the terminal restored.
// SIGKILL and SIGSTOP cannot be caught. A signal ignored when the run
// starts (nohup, a shell's background job) stays ignored.
//
// SIGINT, SIGTERM, SIGHUP and SIGQUIT, which terminals, shells and users
// send, are caught from the start. The others are caught once the run has
// something that their own default action would lose: a terminal to put
// back, or a print job to finish. Until then their default action ends the
// process by that signal at once, and the output file keeps what was
// written as it would otherwise; so a run on pipes and files puts no
// handler in place for signals that nobody sends it.
#pragma once

#include <csignal>

namespace rr {

// 0 while no signal has come.
int pendingSignal();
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

}  // namespace rr
