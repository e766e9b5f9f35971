// An interface that throws the core's run stop, of the failure layer above it.
#include "failure/run_stop.h"
