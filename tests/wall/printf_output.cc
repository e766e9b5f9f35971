// fails: printf_reaches_the_machine_use_a_platform_TextStream_from_a_system_folder
#include <cstdio>

void breach() { std::printf("%d\n", 1); }
