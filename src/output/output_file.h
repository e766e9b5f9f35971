// Creating the output file under the name that the user typed.
#pragma once

#include <string>
#include <string_view>

#include "output/channel.h"
#include "platform/file_system.h"

namespace rr {

// The typed name with the letters a to z of its last path component turned
// into A to Z. The folders before it stay as typed: on a file system that
// tells letter case apart, upper-casing them would name other folders.
std::string outputFileName(std::string_view typed);

// Creates (or empties) the output file. An empty name ends the run with
// error 64; a name that reaches the roster file with error 75, before
// anything is created or emptied, so the roster is never lost.
void openOutputFile(FileChannel& file, FileSystem& files, std::string_view typed,
                    const std::string& rosterFileName, FileEncoding encoding = FileEncoding::CodePage);

}  // namespace rr
