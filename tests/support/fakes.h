// Fakes of the keyboard, the printer port and the text streams, so that
// tests drive the whole program in-process.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/piped_key_decoder.h"
#include "console/printed_text.h"
#include "console/terminal_key_decoder.h"
#include "platform/keyboard.h"
#include "platform/printer_port.h"
#include "platform/text_stream.h"

namespace rr::test {

// Keys typed from a script of bytes, decoded as piped input is, or as a
// UTF-8 terminal sends them; once the script is used up every key is Enter.
class ScriptedKeyboard : public Keyboard {
 public:
  explicit ScriptedKeyboard(std::string script = {}) : script_(std::move(script)) {}

  // Replaces the script; a planned signal stays planned.
  void setScript(std::string script) {
    script_ = std::move(script);
    at_ = 0;
    decoder_ = PipedKeyDecoder();
  }
  // The script's bytes from now on are a terminal's, typed a key at a time.
  void decodeAsTerminal() { terminal_ = true; }

  bool keyReady() override { return false; }  // every key is waited for
  Key readKey() override;
  // A signal arrives before the key with this index (0 is the first key).
  void interruptAt(int keyIndex, int signal) { interruptAt_ = keyIndex, signal_ = signal; }
  int keysRead() const { return keysRead_; }

 private:
  std::string script_;
  std::size_t at_ = 0;
  PipedKeyDecoder decoder_;
  bool terminal_ = false;
  TerminalKeyDecoder terminalDecoder_;
  int keysRead_ = 0;
  int interruptAt_ = -1;
  int signal_ = 0;
};

// A printer port that keeps every byte and can fail at any byte, or report
// at any byte that an ending signal came while it waited. It also keeps the
// document that a printer with a driver would read from the same bytes,
// the report's layout told apart from its text.
class FakePrinterPort : public PrinterPort {
 public:
  void send(std::uint8_t byte) override;
  void sendLayout(std::uint8_t byte) override;
  PrinterStatus status() override { return status_; }
  void finish() override {
    ++finishes_;
    text_.finish();
  }
  PrinterReport report() const override { return reported; }
  PrinterCheck checkNamedPrinter() override {
    ++checks;
    return checked;
  }

  // From the byte with this index on (0 is the first), the port reports
  // `failure` after the byte.
  void failAt(std::size_t byteIndex, PrinterStatus failure) { failAt_ = byteIndex, failure_ = failure; }
  // After the byte with this index the port reports that `signal` came.
  void interruptAt(std::size_t byteIndex, int signal) { interruptAt_ = byteIndex, signal_ = signal; }

  const std::string& bytes() const { return bytes_; }
  // The text document of the bytes (PrintedText), complete after finish().
  const std::string& document() const { return document_; }
  int finishes() const { return finishes_; }

  PrinterReport reported;  // what report() tells
  PrinterCheck checked;    // what checkNamedPrinter() tells
  int checks = 0;          // how often it was asked

 private:
  void keep(std::uint8_t byte);

  std::string bytes_;
  PrintedText text_;
  std::string document_;
  std::optional<std::size_t> failAt_;
  PrinterStatus failure_;
  std::optional<std::size_t> interruptAt_;
  int signal_ = 0;
  PrinterStatus status_;
  int finishes_ = 0;
};

class StringStream : public TextStream {
 public:
  void write(std::string_view bytes) override {
    if (!failWith.empty()) {
      failure_ = failWith;
      return;
    }
    text += bytes;
    ++writes;
  }
  std::string failure() const override { return failure_; }

  std::string text;
  int writes = 0;
  std::string failWith;  // when set, every write fails for this reason

 private:
  std::string failure_;
};

}  // namespace rr::test
