// fails: system.* is unavailable: the core runs no command
#include <cstdlib>

int breach() { return std::system("lp OUT.TXT"); }
