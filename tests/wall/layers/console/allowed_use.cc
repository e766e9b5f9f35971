// What a console file may include, in either form: its own folder, the one
// below it, and the standard library's plain headers.
#include <console/screen_model.h>
#include <platform/screen.h>
#include <string>
#include <vector>

#include "console/screen_model.h"
#include "platform/screen.h"
