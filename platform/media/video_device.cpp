#include "platform/media/video_device.h"

#include <algorithm>
#include <utility>

#include "platform/media/device_error.h"
#include "platform/media/ticks.h"

namespace media {
namespace {

// How soon a display nobody can see asks again while its video stands still.
constexpr Millis kUnseenPoll = 100;

}  // namespace

VideoDevice::VideoDevice(AudioDevice& audio, std::shared_ptr<const VideoTrack> track)
    : audio_(&audio), track_(std::move(track)), pictures_(track_->pictures()) {
  if (auto sound = track_->sound()) sound_ = std::make_unique<WaveDevice>(*audio_, std::move(sound));
  length_ = std::max(track_->layout().length(), sound_ ? sound_->length() : 0);
}

void VideoDevice::play() {
  if (clock_.running()) return;
  const Millis now = ticks();
  const Millis at = position();
  // The pictures never wait for the sound device, nor stop for the want of
  // one: they run from here, and a device that cannot be opened is reported
  // to the caller with the pictures under way.
  clock_.start(now);
  // The sound always starts where the pictures stand.
  if (sound_ && at < sound_->length()) {
    // A device still opening: the sound joins the pictures later.
    if (audio_->ready())
      sound_->playFrom(at);
    else
      soundWaiting_ = true;
  }
}

void VideoDevice::settle() {
  if (!soundWaiting_) return;
  try {
    if (!audio_->ready()) return;
    soundWaiting_ = false;
    if (const Millis at = position(); at < sound_->length()) sound_->playFrom(at);
  } catch (const DeviceError&) {
    // The pictures go on without their sound.
    soundWaiting_ = false;
  }
}

void VideoDevice::stop() {
  soundWaiting_ = false;
  if (!clock_.running()) return;
  const Millis at = position();
  if (sound_) sound_->stop();
  clock_.freeze(at);
}

void VideoDevice::rewind() {
  soundWaiting_ = false;
  if (sound_) sound_->rewind();
  clock_.freeze(0);
}

Millis VideoDevice::position() const {
  return std::min<Millis>(clock_.elapsed(clock_.running() ? ticks() : 0), length_);
}

std::optional<Millis> VideoDevice::present(VideoSink& sink, const DisplayRect& rect) {
  settle();
  const Millis at = position();
  const bool running = clock_.running() && at < length_;
  if (!sink.canBeSeen()) {
    if (!running) return kUnseenPoll;
    const AviPictures& layout = track_->layout().pictures;
    const std::int64_t next = layout.frameAt(at) + 1;
    if (next >= static_cast<std::int64_t>(layout.frames.size())) return length_ - at;
    return std::max<Millis>(layout.due(next) - at, 0);
  }
  pictures_->seek(at);
  if (rect.width > 0 && rect.height > 0 &&
      (pictures_->index() != shownFrame_ || shownOn_ != &sink || !(shownRect_ == rect))) {
    const auto& pixels = pictures_->scaled(rect.width, rect.height);
    sink.showFrame(pixels.data(), rect.width, rect.height, rect.x, rect.y);
    shownFrame_ = pictures_->index();
    shownOn_ = &sink;
    shownRect_ = rect;
  }
  if (!running) return std::nullopt;
  const auto next = pictures_->nextDue();
  if (!next) return length_ - at;  // the end is due next
  return std::max<Millis>(*next - at, 0);
}

}  // namespace media
