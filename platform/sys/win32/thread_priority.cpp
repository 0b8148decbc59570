/*
 * Lowers the calling thread one step below normal priority, leaving others alone.
 */
#include "platform/sys/thread_priority.h"

#include <windows.h>

namespace sys {

void runThisThreadInTheBackground() { SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL); }

}  // namespace sys
