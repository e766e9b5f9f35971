// fails symbols: std::basic_ofstream
#include <fstream>

void breach() { std::ofstream("OUT.TXT") << "x"; }
