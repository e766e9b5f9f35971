// Screen text is mostly plain ASCII: these look at eight bytes at a time
// for one that needs a closer look. Each test is exact about whether such
// a byte is in the word, not about where.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace rr::byte_words {

inline constexpr std::size_t kWordBytes = sizeof(std::uint64_t);
inline constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

inline std::uint64_t wordAt(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// True when a byte of the word is below 32: a control byte.
constexpr bool hasControlByte(std::uint64_t word) { return ((word - kOnes * 32) & ~word & kHighBits) != 0; }

// True when a byte of the word is above 126: DEL or a byte beyond ASCII.
constexpr bool hasByteAbove126(std::uint64_t word) { return ((word + kOnes) | word) & kHighBits; }

}  // namespace rr::byte_words
