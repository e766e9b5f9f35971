#include "posix/cups_library.h"

#include <dlfcn.h>

namespace rr {
namespace {

constexpr const char* kLibraryNames[] = {"libcups.so.2", "libcups.so"};

void* openLibrary() {
  for (const char* name : kLibraryNames) {
    if (void* handle = ::dlopen(name, RTLD_LAZY | RTLD_LOCAL)) return handle;
  }
  return nullptr;
}

// The library stays loaded to the end of the process: a job may be open
// until the very end of the run.
const CupsLibrary* load() {
  static CupsLibrary library;
  void* handle = openLibrary();
  if (handle == nullptr) return nullptr;
  bool complete = true;
#define ROSTER_CUPS_RESOLVE(name)                                                  \
  library.name = reinterpret_cast<decltype(library.name)>(::dlsym(handle, #name)); \
  complete = complete && library.name != nullptr;
  ROSTER_CUPS_CALLS(ROSTER_CUPS_RESOLVE)
#undef ROSTER_CUPS_RESOLVE
  return complete ? &library : nullptr;
}

}  // namespace

const CupsLibrary* loadCupsLibrary() {
  static const CupsLibrary* const library = load();
  return library;
}

const CupsLibrary& cups() { return *loadCupsLibrary(); }

}  // namespace rr
