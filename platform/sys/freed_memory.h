#pragma once

namespace sys {

// Hands the pages of memory freed so far back to the system. The allocator
// keeps freed memory for later allocations; after a large one-off use (the
// pictures of the loading, the intro's sound) the game rests with it unused,
// so it is given back once that use has ended.
void releaseFreedMemory();

}  // namespace sys
