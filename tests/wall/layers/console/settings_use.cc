// A console file that reads the run's settings, of the program flow at the top.
#include "app/run_settings.h"
