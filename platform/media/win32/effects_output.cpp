// Windows has no sound output in this build yet: the effects' output is
// never opened (the silent AudioDevice keeps the sounds' time by their clocks).
#include "platform/media/effects_output.h"

namespace media {

EffectsOutput::~EffectsOutput() = default;

}  // namespace media
