#pragma once
// The video decoders' module, loaded once per process on first use, and a
// worker thread for it. A program that will show a video soon starts the
// worker early (startVideoWorker): it loads the module beside the program's
// own start, then reads the videos asked of it, one at a time. (One thread
// for both: a thread started while a library loads waits for the load.)
#include <filesystem>
#include <future>
#include <memory>

#include "platform/media/video_track.h"

namespace media {

void startVideoWorker();

// Waits for a load under way, or loads now. Throws DeviceError when the
// module cannot be found or loaded.
const VideoCodec& videoCodec();

// The file read on the worker (started now if need be); the future holds the
// track or the DeviceError why it cannot be read.
std::shared_future<std::shared_ptr<const VideoTrack>> readVideoInBackground(const std::filesystem::path& file);

}  // namespace media
