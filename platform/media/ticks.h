#pragma once
// The clock the players measure their positions by: monotonic milliseconds.
#include "platform/media/device.h"

namespace media {

Millis ticks();

}  // namespace media
