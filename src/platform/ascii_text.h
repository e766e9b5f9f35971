// The program's own text: printable ASCII alone (32 to 126, the blank to
// the tilde), which shows as itself on every screen, terminal and page and
// never acts on one. The screen takes it as it is, without looking at its
// bytes; every other text (a pilot's name, a typed key) is looked at byte
// by byte. A text written in the program is checked when the program is
// compiled; one that the program makes at run time out of such text (a
// number, a table's entry) is vouched for where it is made.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace rr {

// Never defined: the compiler names it when a text of the program holds
// another byte.
void aTextOfTheProgramMustBePrintableAscii();

class AsciiText {
 public:
  // The empty text.
  constexpr AsciiText() = default;
  // Implicit, so that a text is written as it is: writeText("Status: ").
  // A text known only at run time does not compile here.
  consteval AsciiText(const char* text) : AsciiText(std::string_view(text)) {}
  consteval AsciiText(std::string_view text) : size_(text.size()), data_(text.data()) {
    if (!holdsPrintableAscii(text)) aTextOfTheProgramMustBePrintableAscii();
  }

  // Text that the program made at run time out of printable ASCII alone:
  // a number's sign, digits, point and blanks, a table's entry. Never a
  // byte from the roster or the keyboard. A debug build checks it.
  static AsciiText vouched(std::string_view text) {
#ifndef NDEBUG
    if (!holdsPrintableAscii(text))
      throw std::logic_error("a text vouched for as printable ASCII holds another byte");
#endif
    return AsciiText(text, Vouched{});
  }

  constexpr std::string_view view() const { return {data_, size_}; }
  constexpr const char* data() const { return data_; }
  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  // The first `count` bytes (all of them when there are fewer), and the
  // bytes after them.
  constexpr AsciiText first(std::size_t count) const { return {view().substr(0, count), Vouched{}}; }
  constexpr AsciiText after(std::size_t count) const { return {view().substr(count), Vouched{}}; }

 private:
  struct Vouched {};
  constexpr AsciiText(std::string_view text, Vouched) : size_(text.size()), data_(text.data()) {}

  // Printable ASCII alone, in bytes that are there (a view of no bytes at
  // all, null, is no text).
  static constexpr bool holdsPrintableAscii(std::string_view text) {
    if (text.data() == nullptr) return false;
    for (const char byte : text) {
      if (byte < ' ' || byte > '~') return false;
    }
    return true;
  }

  // Held as the C++ library holds a string view, its size first, so that
  // a text handed on as bytes is passed on as it came. The bytes are never
  // null, so that even the empty text can be copied.
  std::size_t size_ = 0;
  const char* data_ = "";
};

}  // namespace rr
