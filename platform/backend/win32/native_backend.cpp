#include "platform/backend/native_backend.h"

#include "platform/backend/scaled_backend.h"
#include "platform/backend/win32/win32_backend.h"

namespace backend {

std::unique_ptr<Backend> createNativeBackend(const DensityRequest& density) {
  // Each monitor has a density of its own: a window moved to another follows it.
  return atDensity(createWin32Backend(), density, true);
}

}  // namespace backend
