// fails symbols: ^write$
// The system's write, which <memory> declares on glibc through its threads'
// header.
#include <memory>

long breach() { return ::write(1, "x", 1); }
