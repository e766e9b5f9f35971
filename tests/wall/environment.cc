// fails: getenv_reaches_the_machine_main_hands_in_what_the_core_needs_from_a_system_folder
#include <cstdlib>

const char* breach() { return std::getenv("TERM"); }
