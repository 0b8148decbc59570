// Fuzz target for the intro's reader: the AVI file's headers, chunk lists and
// index, the picture stream's checks, its sound converted for the mixer, and
// its pictures decoded one after another, as a player steps through them. A
// file is refused with DeviceError or plays: at least one picture, a length
// no shorter than its pictures, pictures due in order.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/media/device_error.h"
#include "platform/media/video_track.h"

namespace {

const std::filesystem::path& scratchFile() {
  static const std::filesystem::path file = [] {
    std::string name = (std::filesystem::temp_directory_path() / "trvl_fuzz_avi_XXXXXX").string();
    if (!::mkdtemp(name.data())) std::abort();
    return std::filesystem::path(name) / "intro.avi";
  }();
  return file;
}

void play(const media::VideoTrack& track) {
  const media::AviPictures& layout = track.layout().pictures;
  if (layout.frames.empty() || track.layout().length() < track.picturesEnd()) std::abort();
  const auto pictures = track.pictures();
  // Every picture in turn (a bounded number), then a jump back to the start.
  const std::int64_t count = std::min<std::int64_t>(static_cast<std::int64_t>(layout.frames.size()), 200);
  media::Millis last = -1;
  for (std::int64_t i = 0; i < count; ++i) {
    const media::Millis due = layout.due(i);
    if (due < last) std::abort();
    last = due;
    pictures->seek(due);
  }
  pictures->seek(0);
  if (pictures->scaled(13, 7).size() != 13 * 7) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& file = scratchFile();
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  try {
    play(*media::VideoTrack::read(file));
  } catch (const media::DeviceError&) {
  }
  return 0;
}
