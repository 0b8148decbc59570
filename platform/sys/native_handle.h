#pragma once
// An open file as the operating system hands it out: a descriptor on Linux,
// a HANDLE's value on Windows. -1 (INVALID_HANDLE_VALUE there) means none.
#include <cstdint>

namespace sys {

using NativeHandle = std::intptr_t;
inline constexpr NativeHandle kNoHandle = -1;

}  // namespace sys
