/*
 * Checks how namesDevice tells paths that reach a Windows device from names of ordinary files:
 * first spellings that must count as devices, then near misses that must not.
 */
#include "windows/device_names.h"

#include <gtest/gtest.h>

#include <string>

namespace rr {
namespace {

TEST(DeviceNames, NameDevicesInEverySpelling) {
  for (const std::string name : {"CON",
                                 "con",
                                 "Nul",
                                 "PRN",
                                 "aux",
                                 "COM1",
                                 "com9",
                                 "LPT1",
                                 "lpt9",
                                 "NUL.TXT",
                                 "con.txt",
                                 "COM1:",
                                 "LPT1:",
                                 "NUL ",
                                 "nul.",
                                 "con .txt",
                                 "CONIN$",
                                 "conout$",
                                 "reports\\NUL",
                                 "reports/nul.txt",
                                 "C:NUL",
                                 "C:\\CON",
                                 "\\\\.\\COM1",
                                 "//./pipe/anything",
                                 "\\\\.\\PhysicalDrive0",
                                 "\\\\?\\PIPE\\NAME",
                                 "//?/pipe/name",
                                 "\\\\?\\CON",
                                 "\\\\?\\COM1",
                                 "\\\\?\\C:",
                                 "\\\\?\\GLOBALROOT\\DEVICE\\NULL",
                                 "\\\\?\\VOLUME{0}",
                                 "\\??\\PIPE\\NAME",
                                 "\\??\\C:"}) {
    EXPECT_TRUE(namesDevice(name)) << name;
  }
}

TEST(DeviceNames, LeaveFileNamesAlone) {
  // The last part of the path decides, so NUL\OUT.TXT is a file, and the name before the dot must
  // match whole, as CONSOLE.TXT does not. A port takes one digit other than 0, which leaves out
  // COM0 and COM10.
  for (const std::string name :
       {"OUT.TXT", "CONSOLE.TXT", "NULL", "COM0", "COM10", "LPT", "ACON", "CON1.TXT", "NUL\\OUT.TXT",
        "reports\\COMMENTS.TXT", "C:OUT.TXT", "X.CON", "AUX1", "", "\\\\?\\C:\\REPORTS\\OUT.TXT",
        "\\\\?\\UNC\\SERVER\\SHARE\\OUT.TXT", "\\??\\C:\\OUT.TXT", "?\\PIPE"}) {
    EXPECT_FALSE(namesDevice(name)) << name;
  }
}

}  // namespace
}  // namespace rr
