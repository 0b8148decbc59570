#include "platform/media/video_track.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "platform/gfx/picture_header.h"
#include "platform/media/audio_device.h"
#include "platform/media/device_error.h"
#include "platform/media/sound_format.h"

namespace media {
namespace {

constexpr int kPcm = 1;
// The longest sound a video may have: its sound is converted whole, and a
// header claiming a rate of a few samples a second would make a short file
// last for days.
constexpr std::uint64_t kLongestSoundSeconds = 10 * 60;

// The names Microsoft Video 1 goes by in AVI files.
bool isMsVideo1(std::string_view compression) {
  constexpr std::array<std::string_view, 6> names{"CRAM", "cram", "MSVC", "msvc", "WHAM", "wham"};
  return std::ranges::find(names, compression) != names.end();
}

std::vector<std::uint8_t> readChunks(std::ifstream& in, const std::vector<AviChunk>& chunks, std::uint64_t bytes) {
  // Sized once and not grown, so `bytes` must be at least the sum of the chunks' sizes.
  std::vector<std::uint8_t> out(static_cast<std::size_t>(bytes));
  std::size_t at = 0;
  for (const AviChunk& c : chunks) {
    in.seekg(static_cast<std::streamoff>(c.offset));
    if (!in.read(reinterpret_cast<char*>(out.data() + at), c.size))
      throw DeviceError("the video's sound cannot be read");
    at += c.size;
  }
  return out;
}

// The sound track in the mixer's format.
std::shared_ptr<const std::vector<std::uint8_t>> soundOf(std::ifstream& in, const AviSound& s) {
  if (s.formatTag != kPcm || (s.bitsPerSample != 8 && s.bitsPerSample != 16) || s.channels < 1 || s.channels > 8 ||
      s.rate <= 0)
    throw DeviceError("the video's sound is in a format we do not play");
  if (s.bytes == 0) return nullptr;
  const std::uint64_t frames = s.bytes / static_cast<std::uint64_t>(s.channels * (s.bitsPerSample / 8));
  if (frames / static_cast<std::uint64_t>(s.rate) >= kLongestSoundSeconds)
    throw DeviceError("the video's sound would last longer than " + std::to_string(kLongestSoundSeconds / 60) +
                      " minutes");
  std::vector<std::uint8_t> pcm = readChunks(in, s.chunks, s.bytes);
  return std::make_shared<const std::vector<std::uint8_t>>(
      toMixerFormat(std::move(pcm), PcmFormat{s.bitsPerSample, s.channels, s.rate}));
}

}  // namespace

std::shared_ptr<const VideoTrack> VideoTrack::read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DeviceError("the video cannot be read: the file cannot be opened");
  std::shared_ptr<VideoTrack> track(new VideoTrack());
  track->file_ = file;
  track->layout_ = readAviFile(in);
  const AviPictures& p = track->layout_.pictures;
  if (!isMsVideo1(p.compression) || p.bitsPerPixel != 16)
    throw DeviceError("the video's pictures are in a codec we do not decode (\"" + p.compression + "\", " +
                      std::to_string(p.bitsPerPixel) + " bits)");
  // The intro is drawn at the window's size: a picture larger than any skin
  // picture may be is no intro, whatever memory it would take.
  if (p.width > gfx::kMaxPictureSide || p.height > gfx::kMaxPictureSide)
    throw DeviceError("the video's pictures are " + std::to_string(p.width) + " x " + std::to_string(p.height) +
                      " pixels, more than " + std::to_string(gfx::kMaxPictureSide) + " x " +
                      std::to_string(gfx::kMaxPictureSide));
  MsVideo1Picture{p.width, p.height};  // a size the codec cannot have fails here, not when it plays
  if (track->layout_.sound) track->sound_ = soundOf(in, *track->layout_.sound);
  return track;
}

std::unique_ptr<VideoPictures> VideoTrack::pictures() const {
  return std::make_unique<VideoPictures>(shared_from_this());
}

// layout_ refers into the track, so track_ must be declared before it and keeps it alive.
VideoPictures::VideoPictures(std::shared_ptr<const VideoTrack> track)
    : track_(std::move(track)),
      layout_(track_->layout().pictures),
      in_(track_->file(), std::ios::binary),
      picture_(layout_.width, layout_.height) {
  if (!in_) throw DeviceError("the video cannot be read: the file cannot be opened");
}

std::optional<Millis> VideoPictures::nextDue() const {
  // Before the first picture index_ is -1, which makes frame 0 the next one due.
  if (index_ + 1 >= static_cast<std::int64_t>(layout_.frames.size())) return std::nullopt;
  return layout_.due(index_ + 1);
}

void VideoPictures::apply(std::int64_t frame) {
  const AviChunk& c = layout_.frames[static_cast<std::size_t>(frame)];
  chunk_.resize(c.size);
  // A failed read leaves its error set, and seekg would then fail too.
  in_.clear();
  in_.seekg(static_cast<std::streamoff>(c.offset));
  if (!in_.read(reinterpret_cast<char*>(chunk_.data()), c.size)) throw DeviceError("a picture cannot be read");
  picture_.decode(chunk_);
}

bool VideoPictures::seek(Millis at) {
  const std::int64_t target = layout_.frameAt(at);
  if (target == index_) return false;
  // Frames build on the ones before: go on from here, or from the last whole
  // picture on the way, whichever is nearer.
  std::int64_t from = target > index_ ? index_ + 1 : 0;
  // Standing at 10 and bound for 20 with a whole picture at 15, `from` begins as 11 and becomes
  // 15, so 15 to 20 are decoded. Going back to 5 with none at 1 to 5, it stays 0.
  for (std::int64_t k = target; k > from; --k)
    if (layout_.key[static_cast<std::size_t>(k)]) {
      from = k;
      break;
    }
  // Frame 0 is decoded onto a cleared picture, so nothing of a later one is left in it.
  if (from == 0) picture_.clear();
  for (std::int64_t f = from; f <= target; ++f) apply(f);
  index_ = target;
  return true;
}

const std::vector<std::uint32_t>& VideoPictures::scaled(int width, int height) {
  return scaler_.scale(picture_.pixels(), picture_.width(), picture_.height(), width, height);
}

}  // namespace media
