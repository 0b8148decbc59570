/*
 * Makes the Win32 backend the one that createNativeBackend returns.
 */
#include "platform/backend/native_backend.h"

#include "platform/backend/win32/win32_backend.h"

namespace backend {

std::unique_ptr<Backend> createNativeBackend() { return createWin32Backend(); }

}  // namespace backend
