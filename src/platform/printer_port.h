// The first parallel printer port: one byte out, status lines in.
#pragma once

#include <cstdint>

namespace rr {

struct PrinterStatus {
  bool outOfPaper = false;
  bool fault = false;     // the error line is set, or the printer is not selected
  bool timedOut = false;  // no port, or the byte was not taken in time
  int interruptedBy = 0;  // an ending signal came while the port waited: the run ends by it
};

class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  // Sends one byte. The port is opened by the first byte, never before.
  virtual void send(std::uint8_t byte) = 0;
  // The port's status after the last byte sent.
  virtual PrinterStatus status() = 0;
  // At the end of the run's printing: brings status() up to date on
  // everything sent, for a port whose status may lag behind its bytes.
  virtual void confirm() {}
  // Ends the run's printing with what was sent; a no-op when nothing was.
  virtual void finish() = 0;
};

}  // namespace rr
