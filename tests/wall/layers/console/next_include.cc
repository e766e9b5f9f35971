// The next header of a standard name on the search path, past the include roots.
#include_next <vector>
