// A console header that knows the pilot record, of the roster above it.
#include "roster/pilot_record.h"
