/*
 * Turns a typed name into the report file's name, then creates, empties and, for UTF-8, wraps that
 * file before the channel takes it over.
 */
#include "output/output_file.h"

#include "console/typed_characters.h"
#include "failure/file_errors.h"
#include "failure/run_stop.h"
#include "output/report_file_rules.h"
#include "output/utf8_text_file.h"

namespace rr {

std::string outputFileName(std::string_view typed) {
  std::string name(typed);
  const std::size_t slash = name.find_last_of('/');
  // Only the part after the last slash is put in capitals: "out/rep.txt" gives "out/REP.TXT".
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  for (std::size_t i = start; i < name.size(); ++i) {
    if (name[i] >= 'a' && name[i] <= 'z') name[i] = static_cast<char>(name[i] - 'a' + 'A');
  }
  return utf8OfCodePageText(name);
}

void openOutputFile(FileChannel& file, FileSystem& files, std::string_view typed,
                    const std::string& rosterFileName, FileEncoding encoding) {
  if (typed.empty()) stopRun(kEmptyFileName, kAtOutputFileName);
  const std::string name = outputFileName(typed);
  const ReportFileRules rules(rosterFileName);
  std::unique_ptr<OutputFile> opened =
      guardFile(kAtOutputFileCreate, name, [&] { return files.createOutputFile(name, rules); });
  // Emptying counts as part of creating: a failure here stops at location 21, not 22.
  guardFile(kAtOutputFileCreate, name, [&] { opened->empty(); });
  if (encoding == FileEncoding::Utf8)
    opened = std::make_unique<Utf8TextFile>(std::move(opened), files.textLineEnd());
  // Attached last, so a failure above leaves the channel as it was.
  file.attach(name, std::move(opened));
}

}  // namespace rr
