#include "platform/backend/native_backend.h"

#include "platform/backend/scaled_backend.h"
#include "platform/backend/win32/win32_backend.h"

namespace backend {

std::unique_ptr<Backend> createNativeBackend(const DensityRequest& density) {
  return atDensity(createWin32Backend(), density);
}

}  // namespace backend
