// The signals that concern a terminal: a resize (SIGWINCH), a stop from the
// keyboard (SIGTSTP) and a continue (SIGCONT). Their handlers only count
// them; the key wait and the screen's refresh act on the counts.
#pragma once

namespace rr {

// Installs the counting handlers (once), saving the old ones; and, as the
// run now has a terminal to put back, catches every ending signal and the
// faults (signal_flag.h, fatal_signals.h).
void catchTerminalSignals();
// Puts the old handlers back.
void restoreTerminalSignalHandlers();

// How many of each have come so far; a consumer keeps the last count seen.
int resizeCount();
int suspendCount();
int continueCount();

}  // namespace rr
