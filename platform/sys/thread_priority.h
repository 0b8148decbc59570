#pragma once

namespace sys {

// Lets the calling thread run below the user-interface thread and the display
// server, whose window must never wait for it.
void runThisThreadInTheBackground();

}  // namespace sys
