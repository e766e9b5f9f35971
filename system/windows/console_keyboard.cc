/*
 * Turns console input records into a queue of keys that keyReady() and readKey() share. readKey()
 * looks at the queue, then at a pending control signal, then at a lost console, and blocks only
 * when it finds none of them. A batch of records may yield no key at all, such as key releases or
 * a resize, so it loops until something can be returned.
 */
#include "windows/console_keyboard.h"

#include <windows.h>

#include <array>

#include "windows/console_control.h"
#include "windows/console_keys.h"

namespace rr {
namespace {

constexpr DWORD kEventsPerRead = 64;

}  // namespace

void ConsoleKeyboard::start() {
  if (started_) return;
  started_ = true;
  catchConsoleControl();
  DWORD mode = 0;
  if (!GetConsoleMode(handle_, &mode)) return;
  savedMode_ = mode;
  // With virtual-terminal input on, Left would arrive as an escape sequence instead of the
  // virtual-key code that keyOfConsoleEvent() looks for.
  mode &= ~static_cast<DWORD>(ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_VIRTUAL_TERMINAL_INPUT);
  mode |= ENABLE_PROCESSED_INPUT | ENABLE_WINDOW_INPUT;
  modeSet_ = SetConsoleMode(handle_, mode) != 0;
}

void ConsoleKeyboard::restore() {
  if (!modeSet_) return;
  SetConsoleMode(handle_, savedMode_);
  modeSet_ = false;
}

bool ConsoleKeyboard::keyReady() {
  start();
  if (keys_.empty() && !ended_ && pendingConsoleSignal() == 0) {
    DWORD waiting = 0;
    // ReadConsoleInputW blocks while no record is there, so it is called only after one has been
    // counted.
    if (GetNumberOfConsoleInputEvents(handle_, &waiting) && waiting > 0) ended_ = !readEvents();
  }
  return !keys_.empty() || ended_ || pendingConsoleSignal() != 0;
}

Key ConsoleKeyboard::readKey() {
  start();
  for (;;) {
    if (!keys_.empty()) {
      const Key key = keys_.front();
      keys_.pop_front();
      return key;
    }
    // Keys queued earlier go out first. The signal is never cleared, so each later call with an
    // empty queue gives Interrupt again.
    if (const int signal = pendingConsoleSignal(); signal != 0) return {KeyKind::Interrupt, 0, signal};
    // A console that has gone ends the run as a hangup does.
    if (ended_) return {KeyKind::Interrupt, 0, kHangupSignal};
    const std::array<HANDLE, 2> waitOn = {handle_, consoleInterruptEvent()};
    const DWORD ready = WaitForMultipleObjects(2, waitOn.data(), FALSE, INFINITE);
    if (ready == WAIT_OBJECT_0) {
      ended_ = !readEvents();
    } else if (ready != WAIT_OBJECT_0 + 1) {
      // The interrupt event needs no branch: its signal is stored before the event is set, so the
      // next pass finds it. Any other result is a failed wait, which would repeat forever if it
      // did not end the input.
      ended_ = true;
    }
  }
}

bool ConsoleKeyboard::readEvents() {
  std::array<INPUT_RECORD, kEventsPerRead> events{};
  DWORD got = 0;
  if (!ReadConsoleInputW(handle_, events.data(), kEventsPerRead, &got)) return false;
  bool resized = false;
  for (DWORD i = 0; i < got; ++i) {
    const INPUT_RECORD& event = events[i];
    if (event.EventType == WINDOW_BUFFER_SIZE_EVENT) resized = true;
    if (event.EventType != KEY_EVENT) continue;
    const KEY_EVENT_RECORD& key = event.Event.KeyEvent;
    const std::optional<Key> decoded = keyOfConsoleEvent(
        {key.bKeyDown != 0, key.wVirtualKeyCode, static_cast<char16_t>(key.uChar.UnicodeChar)});
    if (!decoded) continue;
    // A held key comes as one event with a repeat count.
    const WORD repeats = key.wRepeatCount == 0 ? 1 : key.wRepeatCount;
    for (WORD n = 0; n < repeats; ++n) keys_.push_back(*decoded);
  }
  // Several size changes in one batch cost a single repaint.
  if (resized) hook_.repaint();
  return true;
}

}  // namespace rr
