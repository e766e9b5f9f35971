// A console file that asks the operating system about a terminal itself.
#include <unistd.h>
