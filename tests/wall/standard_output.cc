// fails: cout_reaches_the_machine_use_a_platform_TextStream_from_a_system_folder
#include <iostream>

void breach() { std::cout << "x"; }
