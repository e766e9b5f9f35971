// fails: time_reaches_the_machine_time_is_handed_in_from_a_system_folder
#include <ctime>

long breach() { return static_cast<long>(std::time(nullptr)); }
