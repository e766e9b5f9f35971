// fails symbols: std::chrono::.*steady_clock::now
// A clock that a header the core may use brings along.
#include <future>

long breach() { return std::chrono::steady_clock::now().time_since_epoch().count(); }
