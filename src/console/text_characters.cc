#include "console/text_characters.h"

#include <algorithm>
#include <iterator>

namespace rr {
namespace {

struct Range {
  std::uint32_t first;
  std::uint32_t last;
};

// Every character of the general categories Cc (controls), Cf (format
// controls), Zl and Zp (the line and paragraph separators), in order.
// clang-format off
constexpr Range kNotText[] = {
    {0x0000, 0x001F},    // Cc: C0 controls
    {0x007F, 0x009F},    // Cc: DEL and the C1 controls
    {0x00AD, 0x00AD},    // Cf: soft hyphen
    {0x0600, 0x0605},    // Cf: Arabic number signs
    {0x061C, 0x061C},    // Cf: Arabic letter mark
    {0x06DD, 0x06DD},    // Cf: Arabic end of ayah
    {0x070F, 0x070F},    // Cf: Syriac abbreviation mark
    {0x0890, 0x0891},    // Cf: Arabic pound and piastre marks above
    {0x08E2, 0x08E2},    // Cf: Arabic disputed end of ayah
    {0x180E, 0x180E},    // Cf: Mongolian vowel separator
    {0x200B, 0x200F},    // Cf: zero-width space, joiners, direction marks
    {0x2028, 0x2028},    // Zl: line separator
    {0x2029, 0x2029},    // Zp: paragraph separator
    {0x202A, 0x202E},    // Cf: direction embeddings and overrides
    {0x2060, 0x2064},    // Cf: word joiner, invisible operators
    {0x2066, 0x206F},    // Cf: direction isolates, deprecated format controls
    {0xFEFF, 0xFEFF},    // Cf: zero-width no-break space (byte order mark)
    {0xFFF9, 0xFFFB},    // Cf: interlinear annotation
    {0x110BD, 0x110BD},  // Cf: Kaithi number sign
    {0x110CD, 0x110CD},  // Cf: Kaithi number sign above
    {0x13430, 0x1343F},  // Cf: Egyptian hieroglyph format controls
    {0x1BCA0, 0x1BCA3},  // Cf: shorthand format controls
    {0x1D173, 0x1D17A},  // Cf: musical symbol beam and tie controls
    {0xE0001, 0xE0001},  // Cf: language tag
    {0xE0020, 0xE007F},  // Cf: tag characters
};
// clang-format on

}  // namespace

bool showsAsText(std::uint32_t code) {
  const Range* const end = std::end(kNotText);
  const Range* range = std::lower_bound(std::begin(kNotText), end, code,
                                        [](const Range& r, std::uint32_t c) { return r.last < c; });
  return range == end || code < range->first;
}

}  // namespace rr
