/*
 * Turns a byte script into keys and records what a printer is sent. readKey() counts each call
 * before it picks a decoder, and both ways of sending a byte update the document first and then
 * share keep(), which stores the byte and sets the status.
 */
#include "support/fakes.h"

namespace rr::test {

Key ScriptedKeyboard::readKey() {
  if (keysRead_++ == interruptAt_) return {KeyKind::Interrupt, 0, signal_};
  while (terminal_ && !terminalDecoder_.hasKey()) {
    // Each key's bytes come at once; the user pauses between keys.
    if (at_ == script_.size()) terminalDecoder_.timeout(TerminalKeyDecoder::kEscapeWaitMs);
    if (terminalDecoder_.hasKey()) break;
    if (at_ == script_.size()) return {KeyKind::Enter};
    terminalDecoder_.feed(static_cast<std::uint8_t>(script_[at_++]));
  }
  if (terminal_) return terminalDecoder_.takeKey();
  for (;;) {
    const std::string_view rest = std::string_view(script_).substr(at_);
    if (rest.empty()) return {KeyKind::Enter};
    const PipedKeyDecoder::Step step = decoder_.next(rest, true);
    at_ += step.used;
    if (step.key) return *step.key;
  }
}

void FakePrinterPort::send(std::uint8_t byte) {
  text_.add(byte, document_);
  keep(byte);
}

void FakePrinterPort::sendLayout(std::uint8_t byte) {
  text_.addLayout(byte, document_);
  keep(byte);
}

void FakePrinterPort::keep(std::uint8_t byte) {
  bytes_ += static_cast<char>(byte);
  // The size already counts this byte, so failAt_ 0 trips at size 1.
  if (failAt_ && bytes_.size() > *failAt_) status_ = failure_;
  // Set after the failure, which replaces the whole status.
  if (interruptAt_ && bytes_.size() > *interruptAt_) status_.interruptedBy = signal_;
}

}  // namespace rr::test
