// fails: filesystem_reaches_the_machine_use_the_platform_FileSystem_from_a_system_folder
#include <filesystem>

bool breach() { return std::filesystem::exists("ROSTER.DAT"); }
