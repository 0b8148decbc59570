#pragma once
#include <memory>

#include "platform/backend/backend.h"

namespace backend {

// Real windows, input and clock through the Windows API (user32 and gdi32).
std::unique_ptr<Backend> createWin32Backend();

}  // namespace backend
