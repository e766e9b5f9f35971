// fails symbols: std::filesystem::
#include <filesystem>

bool breach() { return std::filesystem::exists("ROSTER.DAT"); }
