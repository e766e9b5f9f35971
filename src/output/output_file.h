// Creating the output file under the name that the user typed.
#pragma once

#include <string>
#include <string_view>

#include "output/channel.h"
#include "platform/file_encoding.h"
#include "platform/file_system.h"

namespace rr {

// The typed name with the letters a to z of its last path component turned
// into A to Z. The folders before it stay as typed: on a file system that
// tells letter case apart, upper-casing them would name other folders.
// A code-page letter typed (ö as byte 148) is spelled in UTF-8, the
// encoding that the file system takes names in: "b\x94lcke.txt" is
// "BöLCKE.TXT".
std::string outputFileName(std::string_view typed);

// Creates (or empties) the output file and attaches it to `file`. An empty
// name ends the run with error 64. A name that opens the roster file ends
// it with error 75 before anything is emptied or written, however the name
// changes meanwhile, so the roster is never lost; so does a file that
// cannot be told apart from it, the roster's own name in the current folder
// (`rosterFileName`, the name it is read under there), and every file that
// ReportFileRules refuse.
void openOutputFile(FileChannel& file, FileSystem& files, std::string_view typed,
                    const std::string& rosterFileName, FileEncoding encoding = FileEncoding::CodePage);

}  // namespace rr
