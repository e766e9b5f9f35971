#include "windows/handle_stream.h"

#include <windows.h>

namespace rr {

// A stream that cannot be written (a closed pipe) loses the text; the run
// itself goes on, as it would on a screen nobody looks at.
void HandleStream::write(std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    if (!WriteFile(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written == 0) {
      return;
    }
    bytes.remove_prefix(written);
  }
}

}  // namespace rr
