// The spooler's job settings of a printer, its own with what the command
// line asks put over them: the DEVMODE that a RAW job's printer handle and
// a drawing context are opened with.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "windows/spooler_job_settings.h"

namespace rr {

// Puts the asked settings into a printer's DEVMODE, marking each as set.
void applyJobSettings(const SpoolerJobSettings& settings, DEVMODEW& mode);

// The printer's DEVMODE with the settings put over its own, as its driver
// merges them; empty when nothing is asked or the driver gives none, and
// the printer's own settings then hold.
std::vector<BYTE> jobDevMode(const std::wstring& printer, const SpoolerJobSettings& settings);

}  // namespace rr
