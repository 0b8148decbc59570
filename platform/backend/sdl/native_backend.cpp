/*
 * Supplies SDL as the native backend; densityMayChange stays false, so scale 1 adds no wrapper.
 */
#include "platform/backend/native_backend.h"

#include "platform/backend/scaled_backend.h"
#include "platform/backend/sdl/sdl_backend.h"

namespace backend {

std::unique_ptr<Backend> createNativeBackend(const DensityRequest& density) {
  return atDensity(createSdlBackend(), density);
}

}  // namespace backend
