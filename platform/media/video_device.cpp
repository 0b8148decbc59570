#include "platform/media/video_device.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <utility>

#include "platform/media/device_error.h"

namespace media {

namespace {

// How soon a display showing a video still being read asks again.
constexpr Millis kReadingPoll = 5;

bool isReady(const std::shared_future<std::shared_ptr<const VideoTrack>>& f) {
  return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

VideoDevice::VideoDevice(AudioDevice& audio, VideoRead video) : audio_(&audio), video_(std::move(video)) {
  length_ = video_.expectedLength;
  if (isReady(video_.track)) take(*video_.track.get());  // a failure shows at the open
}

void VideoDevice::take(const VideoTrack& track) {
  auto pictures = track.pictures();
  pictures->seek(0);
  pictures_ = std::move(pictures);
  if (auto sound = track.sound()) sound_ = std::make_unique<WaveDevice>(*audio_, std::move(sound));
  length_ = std::max(track.picturesEnd(), sound_ ? sound_->length() : 0);
}

void VideoDevice::adopt() {
  if (pictures_ || failed_ || !isReady(video_.track)) return;
  const Millis at = position();
  try {
    take(*video_.track.get());
  } catch (const DeviceError&) {
    // Nobody is there to hear why; the next open of the file says it.
    failed_ = true;
    return;
  }
  // Playing already: the sound joins where the pictures stand.
  soundWaiting_ = clock_.running() && sound_ && at < sound_->length();
}

void VideoDevice::play() {
  if (clock_.running()) return;
  const Millis now = SDL_GetTicks64();
  // The sound always starts where the pictures stand.
  if (const Millis at = position(); sound_ && at < sound_->length()) {
    // The pictures never wait for the sound device: the sound joins them later.
    if (audio_->ready())
      sound_->playFrom(at);
    else
      soundWaiting_ = true;
  }
  clock_.start(now);
}

void VideoDevice::settle() {
  adopt();
  if (!soundWaiting_) return;
  try {
    if (!audio_->ready()) return;
    soundWaiting_ = false;
    sound_->playFrom(position());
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
  if (failed_) return length_;
  return std::min<Millis>(clock_.elapsed(clock_.running() ? SDL_GetTicks64() : 0), length_);
}

std::optional<Millis> VideoDevice::present(VideoSink& sink, const DisplayRect& rect) {
  settle();
  const Millis at = position();
  // Still being read: the display asks again soon, for its first picture.
  if (!pictures_) return failed_ ? std::nullopt : std::optional<Millis>(kReadingPoll);
  pictures_->seek(at);
  if (rect.width > 0 && rect.height > 0 &&
      (pictures_->index() != shownFrame_ || shownOn_ != &sink || !(shownRect_ == rect))) {
    const auto& pixels = pictures_->scaled(rect.width, rect.height);
    sink.showFrame(pixels.data(), rect.width, rect.height, rect.x, rect.y);
    shownFrame_ = pictures_->index();
    shownOn_ = &sink;
    shownRect_ = rect;
  }
  if (!clock_.running() || at >= length_) return std::nullopt;
  const auto next = pictures_->nextDue();
  if (!next) return length_ - at;  // the end is due next
  return std::max<Millis>(*next - at, 0);
}

}  // namespace media
