#include "windows/console_control.h"

#include <windows.h>

#include <atomic>

namespace rr {
namespace {

// Windows ends the process a few seconds after a close event however the
// handler answers; the run's own end comes well before.
constexpr DWORD kCloseWaitMs = 4000;
// A read may be about to start as the event comes: cancel until it is over.
constexpr int kCancelTries = 200;
constexpr DWORD kCancelPauseMs = 5;

std::atomic<int> caughtSignal{0};
HANDLE interruptEvent = nullptr;
HANDLE endedEvent = nullptr;
HANDLE mainThread = nullptr;
bool installed = false;
std::atomic<bool> inCancellableRead{false};

BOOL WINAPI onControl(DWORD event) {
  const int signal = event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT ? kInterruptSignal : kHangupSignal;
  int none = 0;
  caughtSignal.compare_exchange_strong(none, signal);
  SetEvent(interruptEvent);
  for (int i = 0; i < kCancelTries && inCancellableRead.load(); ++i) {
    CancelSynchronousIo(mainThread);
    Sleep(kCancelPauseMs);
  }
  // After a close, logoff or shutdown the process ends as this returns:
  // wait for the run to close its file and finish its printing first.
  if (signal == kHangupSignal) WaitForSingleObject(endedEvent, kCloseWaitMs);
  return TRUE;
}

}  // namespace

void catchConsoleControl() {
  if (installed) return;
  interruptEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  endedEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &mainThread, 0, FALSE,
                  DUPLICATE_SAME_ACCESS);
  SetConsoleCtrlHandler(onControl, TRUE);
  installed = true;
}

void restoreConsoleControl() {
  if (!installed) return;
  SetConsoleCtrlHandler(onControl, FALSE);
  installed = false;
}

int pendingConsoleSignal() { return caughtSignal.load(); }

void* consoleInterruptEvent() { return interruptEvent; }

void enterCancellableRead() { inCancellableRead.store(true); }

void leaveCancellableRead() { inCancellableRead.store(false); }

void consoleRunEnded() {
  if (endedEvent) SetEvent(endedEvent);
}

}  // namespace rr
