#pragma once
// Windows' virtual key codes are the numbers backend::key uses; this keeps the
// keys the controls know and drops the rest, as the other backends do.

namespace backend::win32 {

// The key code for a WM_KEYDOWN's wParam, or 0 for a key the program ignores.
int virtualKey(unsigned long long vk);

}  // namespace backend::win32
