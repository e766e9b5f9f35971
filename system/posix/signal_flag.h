// The signals that ask the run to end: every signal whose default action
// would end the process at once, but for the faults (fatal_signals.h) and
// the two that the run ignores (SIGPIPE, SIGXFSZ). A timer's own signal
// (signal_timer.h) is one too while its timer's user has not put a handler
// of its own in place. The handler stores the signal; the key read, the waits
// and the file calls act on it, and the run ends by it with the terminal
// restored. SIGKILL and SIGSTOP cannot be caught.
#pragma once

#include <csignal>

namespace rr {

// 0 while no signal has come.
int pendingSignal();
// Every ending signal: SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2,
// SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGIO, SIGPWR, SIGSTKFLT (where the
// system has them) and the real-time signals.
const sigset_t& endingSignalSet();
// Installs the handlers of the ending signals (saving the old ones) and
// ignores SIGPIPE, so that a closed standard output only loses text, and
// SIGXFSZ, so that a write past the file-size limit fails with error 61.
void catchEndingSignals();
// Gives the ending signals back the actions they had before
// catchEndingSignals(): from then on, a signal that comes acts as it would
// have without the run (it ends the process, or is ignored where it was
// ignored), and no wait or file call hears of it.
void restoreEndingSignalHandlers();
// Called by the handler once the signal is stored, for a wait that the
// signal cannot cut short by itself (a libcups call goes on through EINTR);
// null for none. It runs in the handler: it must be async-signal-safe.
void setEndingSignalListener(void (*listener)());

// While it lives, an ending signal cuts short the call that the caller
// makes and that no pselect() can wait for (the open of a FIFO that waits
// for its reader, an open on a slow file system), however long the call
// would take: the call fails with EINTR, and the caller, which looks at
// pendingSignal() before each try, ends the run. A signal that comes just
// before the call would otherwise be missed: so its handler also arms a
// short repeating nudge (a timer's signal, caught and dropped) that cuts the
// call short once it has begun. Without an ending signal nothing interrupts
// the call.
class EndingSignalCut {
 public:
  EndingSignalCut();
  ~EndingSignalCut();
  EndingSignalCut(const EndingSignalCut&) = delete;
  EndingSignalCut& operator=(const EndingSignalCut&) = delete;
};

}  // namespace rr
