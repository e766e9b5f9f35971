// fails: exit_ends_the_process_return_to_main_or_throw_a_RunStop
#include <cstdlib>

void breach() { std::exit(1); }
