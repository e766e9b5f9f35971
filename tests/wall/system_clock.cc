// fails symbols: std::chrono::.*system_clock::now
#include <chrono>

long breach() { return std::chrono::system_clock::now().time_since_epoch().count(); }
