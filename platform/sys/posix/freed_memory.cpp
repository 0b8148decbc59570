#include "platform/sys/freed_memory.h"

#include <cstdlib>  // defines __GLIBC__ on glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace sys {

void releaseFreedMemory() {
#if defined(__GLIBC__)
  // glibc returns only the top of its heap by itself; the free pages inside
  // it stay resident until trimmed.
  malloc_trim(0);
#endif
}

}  // namespace sys
