/*
 * Builds the array piece by piece in text_, which starts as the opening bracket. beginPilot()
 * opens an object, each add method writes its key through addKey() and then the value, and
 * endPilot() closes the object. finish() closes the array and moves the text out, so it must be
 * the last call.
 */
#include "export/json_writer.h"

namespace rr {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

void appendEscape(std::string& out, unsigned code) {
  out += "\\u00";
  out += kHexDigits[code >> 4];
  out += kHexDigits[code & 0xF];
}

// U+0080 to U+009F in UTF-8: C2 80 to C2 9F.
bool isC1Control(std::string_view text, std::size_t at) {
  return static_cast<unsigned char>(text[at]) == 0xC2 && at + 1 < text.size() &&
         static_cast<unsigned char>(text[at + 1]) >= 0x80 && static_cast<unsigned char>(text[at + 1]) <= 0x9F;
}

}  // namespace

void JsonWriter::beginPilot() {
  // The separator goes before an object, not after it, so no comma is left in front of the closing
  // bracket.
  text_ += pilots_ == 0 ? "\n" : ",\n";
  text_ += '{';
  objectStarted_ = false;
  ++pilots_;
}

void JsonWriter::addNothing(std::string_view column) {
  addKey(column);
  text_ += "null";
}

void JsonWriter::addNumber(std::string_view column, long number) {
  addKey(column);
  text_ += std::to_string(number);
}

void JsonWriter::addText(std::string_view column, std::string_view text) {
  addKey(column);
  addString(text);
}

void JsonWriter::addDecorations(std::string_view column, std::span<const Decoration> decorations) {
  addKey(column);
  text_ += '[';
  for (const Decoration& decoration : decorations) {
    if (&decoration != decorations.data()) text_ += ',';
    text_ += "{\"award\":";
    addString(decoration.award);
    text_ += ",\"bars\":";
    text_ += decoration.bars ? std::to_string(*decoration.bars) : "null";
    text_ += '}';
  }
  text_ += ']';
}

void JsonWriter::addAces(std::string_view column, std::span<const std::string_view> aces) {
  addKey(column);
  text_ += '[';
  // The loop variable must be a reference: the first entry is known by its address, which a copy
  // would not share.
  for (const std::string_view& ace : aces) {
    if (&ace != aces.data()) text_ += ',';
    addString(ace);
  }
  text_ += ']';
}

void JsonWriter::endPilot() { text_ += '}'; }

std::string JsonWriter::finish() {
  text_ += pilots_ == 0 ? "]\n" : "\n]\n";
  return std::move(text_);
}

void JsonWriter::addKey(std::string_view column) {
  if (objectStarted_) text_ += ',';
  objectStarted_ = true;
  addString(column);
  text_ += ':';
}

void JsonWriter::addString(std::string_view text) {
  text_ += '"';
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte == '"' || byte == '\\') {
      text_ += '\\';
      text_ += static_cast<char>(byte);
    } else if (byte < 0x20 || byte == 0x7F) {
      appendEscape(text_, byte);
    } else if (isC1Control(text, at)) {
      // After C2 the second byte's value is the code point itself: C2 85 is U+0085. The increment
      // consumes that byte, so the loop does not copy it again on its own.
      appendEscape(text_, static_cast<unsigned char>(text[++at]));
    } else {
      text_ += static_cast<char>(byte);
    }
  }
  text_ += '"';
}

}  // namespace rr
