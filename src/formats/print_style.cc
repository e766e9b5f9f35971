#include "formats/print_style.h"

namespace rr {

std::string numberString(long long value) {
  const unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  return (value < 0 ? "-" : " ") + std::to_string(magnitude);
}

std::string printStyle(long long value) { return numberString(value) + ' '; }

}  // namespace rr
