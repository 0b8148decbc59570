#include "platform/sys/thread_priority.h"

#include <sys/resource.h>

namespace sys {

void runThisThreadInTheBackground() {
  // On Linux the nice value is the calling thread's own.
  constexpr int kBackgroundNice = 10;
  setpriority(PRIO_PROCESS, 0, kBackgroundNice);
}

}  // namespace sys
