// fails symbols: snprintf
// The C library's formatting writes numbers by the process's locale; the
// core writes them with to_chars.
#include <cstdio>

int breach(char* buffer, unsigned size) { return std::snprintf(buffer, size, "%d", 7); }
