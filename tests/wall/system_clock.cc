// fails: system_clock_reaches_the_machine_time_is_handed_in_from_a_system_folder
#include <chrono>

long breach() { return std::chrono::system_clock::now().time_since_epoch().count(); }
