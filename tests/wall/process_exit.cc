// fails: exit.* is unavailable: the core ends no process
#include <cstdlib>

void breach() { std::exit(1); }
