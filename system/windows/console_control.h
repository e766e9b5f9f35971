// Ctrl-C, Ctrl-Break and closing the console window, caught by a console
// control handler. The handler runs on a thread of its own: it only stores
// the signal that stands for the event, sets the interrupt event that the
// key waits wait on, and cancels a read of piped keys that blocks the main
// thread. The
// key wait turns it into the Interrupt key, and the run ends as it does on
// SIGINT and SIGHUP elsewhere.
#pragma once

namespace rr {

// The signal numbers that the events stand for; the exit status is 128 and
// the number, as a POSIX shell shows a death by signal.
inline constexpr int kHangupSignal = 1;     // the console window was closed
inline constexpr int kInterruptSignal = 2;  // Ctrl-C or Ctrl-Break

// Installs the handler (once) for the calling thread, the main one.
void catchConsoleControl();
// Takes the handler away again.
void restoreConsoleControl();
// 0 while no event has come.
int pendingConsoleSignal();
// The event (a HANDLE) set when a control event has come; null before
// catchConsoleControl().
void* consoleInterruptEvent();
// Around a read of piped keys, which no event can end: while inside, a
// control event cancels the read (CancelSynchronousIo) until it returns.
void enterCancellableRead();
void leaveCancellableRead();
// Called last by the main thread as the process ends: a close handler that
// waits for the run to be over may return now.
void consoleRunEnded();

}  // namespace rr
