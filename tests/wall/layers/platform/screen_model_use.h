// An interface that reaches the console's concrete screen model.
#include "console/screen_model.h"
