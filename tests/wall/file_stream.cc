// fails: ofstream_reaches_the_machine_use_the_platform_FileSystem_from_a_system_folder
#include <fstream>

void breach() { std::ofstream("OUT.TXT") << "x"; }
