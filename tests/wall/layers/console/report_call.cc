// A console file that calls a report, the core above it.
#include "reports/reports.h"
