#pragma once
// The video decoders' module, loaded once per process on first use. A program
// that will show a video soon starts the load early on a worker thread
// (loadVideoCodecInBackground), so that it overlaps the program's own start.
#include "platform/media/video_track.h"

namespace media {

void loadVideoCodecInBackground();

// Waits for a load under way, or loads now. Throws DeviceError when the
// module cannot be found or loaded.
const VideoCodec& videoCodec();

}  // namespace media
