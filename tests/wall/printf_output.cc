// fails: printf.* is unavailable: text goes out through a platform TextStream
#include <cstdio>

void breach() { std::printf("%d\n", 1); }
