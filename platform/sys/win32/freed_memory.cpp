#include "platform/sys/freed_memory.h"

namespace sys {

// The Windows heap decommits large freed blocks itself.
void releaseFreedMemory() {}

}  // namespace sys
