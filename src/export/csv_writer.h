// The export as CSV (RFC 4180): a header row of the columns' names, then
// one row for each pilot, each row ended by CR LF. A field that holds a
// comma, a double quote or a line end stands in double quotes, a quote
// inside doubled. A list is its entries joined by "; "; a decoration with
// a bars column reads "Military Cross (bars 2)". No value is an empty
// field. A name's control bytes arrive as their code page's glyphs, so no
// field carries a control character.
#pragma once

#include "export/export_writer.h"

namespace rr {

class CsvWriter : public ExportWriter {
 public:
  CsvWriter();

  void beginPilot() override {}
  void addNothing(std::string_view column) override;
  void addNumber(std::string_view column, long number) override;
  void addText(std::string_view column, std::string_view text) override;
  void addDecorations(std::string_view column, std::span<const Decoration> decorations) override;
  void addAces(std::string_view column, std::span<const std::string_view> aces) override;
  void endPilot() override;
  std::string finish() override { return std::move(text_); }

 private:
  void addField(std::string_view field);

  std::string text_;
  bool rowStarted_ = false;
};

}  // namespace rr
