// Everything outside the program's core, handed in by main or by a test.
#pragma once

#include "platform/file_system.h"
#include "platform/keyboard.h"
#include "platform/printer_port.h"
#include "platform/screen.h"
#include "platform/text_stream.h"

namespace rr {

struct Platform {
  Screen& screen;
  Keyboard& keyboard;
  PrinterPort& printer;
  FileSystem& files;
  TextStream& standardOutput;  // for --help and --version
  TextStream& standardError;   // for usage messages
};

}  // namespace rr
