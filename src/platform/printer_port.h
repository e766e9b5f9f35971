// The first parallel printer port: one byte out, status lines in.
#pragma once

#include <cstdint>
#include <string>

namespace rr {

struct PrinterStatus {
  bool outOfPaper = false;
  bool fault = false;     // the error line is set, or the printer is not selected
  bool timedOut = false;  // no port, or the byte was not taken in time
  int interruptedBy = 0;  // an ending signal came while the port waited: the run ends by it
};

// What a port tells about the printer behind it, for the lines on standard
// error at the end of the run.
struct PrinterReport {
  std::string printer;        // the queue or device used or last tried; empty before the first byte
  std::string systemMessage;  // the system's words for the last failure
  std::string cause;          // what else is known: what was tried before, what the printer reports
  int job = 0;                // the print job's number; 0 when there is none
  std::string hint = {};      // what the user can do, where the usual hint would mislead
  // Why the printer the user prints on was passed over for this one, and
  // what would help there: said first, as this printer is not the one asked for.
  std::string passedOver = {};
  std::string passedOverHint = {};
};

// What the system says of the printer that the command line names, when
// it is asked before the run's first question.
struct PrinterCheck {
  bool missing = false;   // the system answered that it has no printer of that name
  std::string why;        // its words for that: "the print service at ... does not know this queue"
  std::string hint;       // how to list the printers it has
  int interruptedBy = 0;  // an ending signal came while it was asked: the run ends by it
};

class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  // Sends one byte of the report's text. The port is opened by the first
  // byte, never before.
  virtual void send(std::uint8_t byte) = 0;
  // Sends a byte of the report's own layout: the CR and LF of a line end,
  // the FF that ends a stats sheet. A port that prints the bytes as they
  // are takes it as any other byte; one whose printer reads a text
  // document breaks the line or the page there, where the same byte sent
  // as text (from a pilot's name) shows as its glyph.
  virtual void sendLayout(std::uint8_t byte) { send(byte); }
  // Asks whether the printer that the command line names is there, before
  // anything is printed. Nothing is missing when the command line names
  // none, or when no one answers: the first byte then tries as ever.
  virtual PrinterCheck checkNamedPrinter() { return {}; }
  // The port's status after the last byte sent.
  virtual PrinterStatus status() = 0;
  // At the end of the run's printing: brings status() up to date on
  // everything sent, for a port whose status may lag behind its bytes.
  virtual void confirm() {}
  // Ends the run's printing with what was sent; a no-op when nothing was.
  virtual void finish() = 0;
  // Which printer the port used and, after a failure, why; also after finish().
  virtual PrinterReport report() const { return {}; }
};

}  // namespace rr
