#include "platform/ui/gauge_scale.h"

#include <algorithm>

namespace ui {
namespace {

long long scaled(int min, int max, int progress, long long full) {
  if (max <= min) return 0;
  const long long done = std::clamp(progress, min, max) - static_cast<long long>(min);
  return done * full / (static_cast<long long>(max) - min);
}

}  // namespace

int percentDone(int min, int max, int progress) { return static_cast<int>(scaled(min, max, progress, 100)); }

int filledPixels(int min, int max, int progress, int width) {
  return static_cast<int>(scaled(min, max, progress, std::max(0, width)));
}

}  // namespace ui
