// An output channel that writes to the process's standard output itself.
#include <iostream>
