#pragma once

#include "platform/ClientOptions.h"

namespace platform {

// Runs the desktop game until the window is closed (or, with a screenshot
// asked for, renders the frames, saves the picture and returns). Returns the
// process exit status.
int RunClient(const ClientOptions& options);

}  // namespace platform
