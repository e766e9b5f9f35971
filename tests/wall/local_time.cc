// fails: time.* is unavailable: the core keeps no time
#include <ctime>

long breach() { return static_cast<long>(std::time(nullptr)); }
