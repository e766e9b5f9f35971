// fails: getenv.* is unavailable: the core reads no environment
#include <cstdlib>

const char* breach() { return std::getenv("TERM"); }
