/*
 * Builds the rows in memory, the header row through the same calls as those after it. Each add
 * method turns its value into one string for addField(), which places the commas and quotes. The
 * column names passed in are ignored, so the order of the calls alone decides where a value lands.
 */
#include "export/csv_writer.h"

namespace rr {
namespace {

constexpr std::string_view kRowEnd = "\r\n";
constexpr std::string_view kListSeparator = "; ";

std::string decorationText(const Decoration& decoration) {
  std::string text(decoration.award);
  // A count of 0 still prints, as " (bars 0)"; only a missing count leaves the award alone.
  if (decoration.bars) text += " (bars " + std::to_string(*decoration.bars) + ")";
  return text;
}

}  // namespace

CsvWriter::CsvWriter() {
  for (const std::string_view column : kExportColumns) addField(column);
  endPilot();
}

void CsvWriter::addNothing(std::string_view) { addField({}); }

void CsvWriter::addNumber(std::string_view, long number) { addField(std::to_string(number)); }

void CsvWriter::addText(std::string_view, std::string_view text) { addField(text); }

void CsvWriter::addDecorations(std::string_view, std::span<const Decoration> decorations) {
  std::string field;
  for (const Decoration& decoration : decorations) {
    if (!field.empty()) field += kListSeparator;
    field += decorationText(decoration);
  }
  addField(field);
}

void CsvWriter::addAces(std::string_view, std::span<const std::string_view> aces) {
  std::string field;
  for (const std::string_view ace : aces) {
    if (!field.empty()) field += kListSeparator;
    field += ace;
  }
  addField(field);
}

void CsvWriter::endPilot() {
  text_ += kRowEnd;
  rowStarted_ = false;
}

void CsvWriter::addField(std::string_view field) {
  // The flag, not the text, tells whether a comma is due: an empty field sets it too, so two empty
  // fields give one comma.
  if (rowStarted_) text_ += ',';
  rowStarted_ = true;
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    text_ += field;
    return;
  }
  text_ += '"';
  for (const char c : field) {
    if (c == '"') text_ += '"';
    text_ += c;
  }
  text_ += '"';
}

}  // namespace rr
