/*
 * Makes the SDL backend the native one for this build.
 */
#include "platform/backend/native_backend.h"

#include "platform/backend/sdl/sdl_backend.h"

namespace backend {

std::unique_ptr<Backend> createNativeBackend() { return createSdlBackend(); }

}  // namespace backend
