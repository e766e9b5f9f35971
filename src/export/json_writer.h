// The export as JSON: an array of one object for each pilot, one object to
// a line, its keys the columns' names in their order. A name that the
// tables hold no text for is a number, no value is null; the decorations
// are objects of the award and its bars (null for an award without a bars
// column), the aces an array of names. Every control character of a text,
// C1's included, is escaped, so that the document never drives a terminal.
#pragma once

#include "export/export_writer.h"

namespace rr {

class JsonWriter : public ExportWriter {
 public:
  void beginPilot() override;
  void addNothing(std::string_view column) override;
  void addNumber(std::string_view column, long number) override;
  void addText(std::string_view column, std::string_view text) override;
  void addDecorations(std::string_view column, std::span<const Decoration> decorations) override;
  void addAces(std::string_view column, std::span<const std::string_view> aces) override;
  void endPilot() override;
  std::string finish() override;

 private:
  void addKey(std::string_view column);
  void addString(std::string_view text);

  std::string text_ = "[";
  int pilots_ = 0;
  bool objectStarted_ = false;
};

}  // namespace rr
