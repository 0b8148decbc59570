#pragma once
#include <memory>

#include "platform/backend/backend.h"

namespace backend {

// Real windows, input and clock through SDL2.
std::unique_ptr<Backend> createSdlBackend();

}  // namespace backend
