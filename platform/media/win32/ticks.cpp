/*
 * Gives the performance counter in milliseconds; whole seconds are split off to keep the products
 * small.
 */
#include "platform/media/ticks.h"

#include <windows.h>

namespace media {

Millis ticks() {
  LARGE_INTEGER f, t;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&t);
  return static_cast<Millis>(t.QuadPart / f.QuadPart * 1000 + t.QuadPart % f.QuadPart * 1000 / f.QuadPart);
}

}  // namespace media
