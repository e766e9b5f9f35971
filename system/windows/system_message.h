// The system's own words for a GetLastError() value, as strerror gives
// them on POSIX: one line in UTF-8, without the final period and line end.
#pragma once

#include <cstdint>
#include <string>

namespace rr {

std::string systemMessageFor(std::uint32_t lastError);

}  // namespace rr
