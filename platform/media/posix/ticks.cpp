#include "platform/media/ticks.h"

#include <SDL.h>

namespace media {

// The mixer's own clock, which its sounds keep time by.
Millis ticks() { return static_cast<Millis>(SDL_GetTicks64()); }

}  // namespace media
