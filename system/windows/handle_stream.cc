#include "windows/handle_stream.h"

#include <windows.h>

#include "windows/system_message.h"

namespace rr {

// A stream that cannot be written (a closed pipe) loses the text and
// remembers why; the run itself goes on, as it would on a screen nobody
// looks at.
void HandleStream::write(std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    if (!WriteFile(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written == 0) {
      if (failure_.empty()) failure_ = written == 0 ? "nothing written" : systemMessageFor(GetLastError());
      return;
    }
    bytes.remove_prefix(written);
  }
}

}  // namespace rr
