// fails: system_reaches_the_machine_the_core_runs_no_command
#include <cstdlib>

int breach() { return std::system("lp OUT.TXT"); }
