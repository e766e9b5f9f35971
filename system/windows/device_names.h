// Names that Windows takes for devices rather than files: CON, PRN, AUX,
// NUL, COM1-COM9, LPT1-LPT9, CONIN$ and CONOUT$ as the last part of a path,
// in any letter case, with or without an extension or a colon, blanks and
// dots at the end ignored; every name in the device namespace (\\.\); and
// every \\?\ or \??\ name but those of a disk path (\\?\C:\..., \\?\UNC\...).
// A report must never go into the console or out of a port by accident.
#pragma once

#include <string_view>

namespace rr {

bool namesDevice(std::string_view name);

}  // namespace rr
