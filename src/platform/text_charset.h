// The character set that text for the user is shown in: UTF-8, or one
// that is trusted with ASCII alone. The system tells it; the console
// cleans text by it.
#pragma once

namespace rr {

enum class TextCharset { Utf8, Ascii };

}  // namespace rr
