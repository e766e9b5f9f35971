#include "output/output_file.h"

#include "failure/run_stop.h"

namespace rr {

std::string outputFileName(std::string_view typed) {
  std::string name(typed);
  const std::size_t slash = name.find_last_of('/');
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  for (std::size_t i = start; i < name.size(); ++i) {
    if (name[i] >= 'a' && name[i] <= 'z') name[i] = static_cast<char>(name[i] - 'a' + 'A');
  }
  return name;
}

void openOutputFile(FileChannel& file, FileSystem& files, std::string_view typed,
                    const std::string& rosterFileName, FileEncoding encoding) {
  if (typed.empty()) stopRun(kEmptyFileName, kAtOutputFileName);
  const std::string name = outputFileName(typed);
  if (files.sameFile(name, rosterFileName)) {
    stopRun(kAccessDenied, kAtOutputFileCreate,
            {name, {}, "the name reaches the roster file, which would be emptied", "choose another name"});
  }
  file.open(name, encoding);
}

}  // namespace rr
