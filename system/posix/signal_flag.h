// The signal that asked the run to end, stored by the handler and acted on
// by the key read that waits for the user.
#pragma once

#include <csignal>

namespace rr {

// 0 while no signal has come.
int pendingSignal();
// SIGINT, SIGTERM, SIGHUP and SIGQUIT, the signals that end the run.
sigset_t endingSignalSet();
// Installs the handlers for SIGINT, SIGTERM, SIGHUP and SIGQUIT (saving the old
// ones) and ignores SIGPIPE, so that a closed standard output only loses text,
// and SIGXFSZ, so that a write past the file-size limit fails with error 61.
void catchEndingSignals();
// Puts back the handlers that catchEndingSignals() replaced.
void restoreEndingSignalHandlers();
// Called by the handler once the signal is stored, for a wait that the
// signal cannot cut short by itself (a libcups call goes on through EINTR);
// null for none. It runs in the handler: it must be async-signal-safe.
void setEndingSignalListener(void (*listener)());

}  // namespace rr
