// A console file that includes a report in angle brackets, the core above it.
#include <reports/reports.h>
