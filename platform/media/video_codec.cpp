#include "platform/media/video_codec.h"

#include <dlfcn.h>

#include <filesystem>
#include <future>
#include <string>
#include <system_error>
#include <variant>

#include "platform/media/device_error.h"

namespace media {
namespace {

constexpr const char* kModuleName = "libtrvl_video.so";

// The module or why it could not be loaded.
using Loaded = std::variant<const VideoCodec*, std::string>;

// Beside the program first (the game's own folder, wherever it is installed),
// then where the build put it (tests and tools run from the build tree).
Loaded load() {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::string why = "the video decoders (" + std::string(kModuleName) + ") are missing";
  for (const fs::path& folder : {fs::read_symlink("/proc/self/exe", ec).parent_path(), fs::path(TRVL_VIDEO_MODULE_DIR)}) {
    const fs::path module = folder / kModuleName;
    if (folder.empty() || !fs::is_regular_file(module, ec)) continue;
    // Never closed: the decoders serve the process to its end.
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      why = std::string("the video decoders cannot be loaded (") + dlerror() + ")";
      continue;
    }
    const auto entry = reinterpret_cast<decltype(&trvl_video_codec)>(dlsym(handle, "trvl_video_codec"));
    if (entry) return entry();
    why = "the video decoders' module is not ours";
  }
  return why;
}

// One load per process, as the module is loaded once per process; the future
// waits for a load still under way when the program ends.
std::shared_future<Loaded>& module(bool background) {
  static std::shared_future<Loaded> loaded =
      std::async(background ? std::launch::async : std::launch::deferred, load).share();
  return loaded;
}

}  // namespace

void loadVideoCodecInBackground() { module(true); }

const VideoCodec& videoCodec() {
  const Loaded& loaded = module(false).get();
  if (const auto* why = std::get_if<std::string>(&loaded)) throw DeviceError(*why);
  return *std::get<const VideoCodec*>(loaded);
}

}  // namespace media
