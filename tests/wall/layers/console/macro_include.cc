// A system header named through a macro: the check cannot read which.
#define ROSTER_SOME_HEADER <unistd.h>
#include ROSTER_SOME_HEADER
