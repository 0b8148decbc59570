/*
 * Runs one media file at a time through a Device chosen by the file's extension. Opening creates
 * that device, and playback calls are passed on to it. With no device, playing fails, while
 * stopping does nothing and length and position are 0. Opening, playing and showing a picture
 * share one wrapper that turns failures into a DeviceError naming the action and the file name
 * set.
 */
#include "platform/media/player.h"

#include <filesystem>
#include <new>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "platform/media/sequencer_device.h"
#include "platform/media/video_device.h"
#include "platform/media/wave_device.h"
#include "platform/sys/cp1250.h"
#include "platform/sys/path.h"

namespace media {
namespace {

// The extension, lower-case, with its dot; empty when there is none.
std::string extensionOf(std::string_view windowsPath) {
  // The colon counts as a separator too, and cutting the folders off first keeps their dots out:
  // "DATA.OLD\click" has no extension.
  const auto slash = windowsPath.find_last_of("\\/:");
  const std::string_view name = slash == std::string_view::npos ? windowsPath : windowsPath.substr(slash + 1);
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos) return {};
  std::string ext(name.substr(dot));
  for (char& c : ext) c = static_cast<char>(sys::cp1250::toLower(static_cast<unsigned char>(c)));
  return ext;
}

std::unique_ptr<Device> openDevice(AudioDevice& audio, std::string_view fileName, LastVideo& lastVideo) {
  if (fileName.empty()) throw DeviceError("no file name is set");
  const std::string ext = extensionOf(fileName);
  if (ext != ".wav" && ext != ".mid" && ext != ".avi") throw DeviceError("no media device plays files of this kind");
  const std::filesystem::path file = sys::resolve(fileName);
  // With an error code, a failed lookup counts as a missing file; a filesystem_error would pass
  // through guarded() unconverted.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) throw DeviceError("the file does not exist");
  if (ext == ".avi") return std::make_unique<VideoDevice>(audio, lastVideo.read(file));
  // Reached only for an existing sound file, so a failed check above leaves the kept video alone.
  lastVideo.forget();
  if (ext == ".wav") return std::make_unique<WaveDevice>(audio, file);
  return std::make_unique<SequencerDevice>(audio, file);
}

}  // namespace

Player::~Player() = default;
Player::Player(Player&&) noexcept = default;
Player& Player::operator=(Player&&) noexcept = default;

void Player::fail(const char* what, const std::exception& why) const {
  throw DeviceError(std::string(what) + " \"" + sys::cp1250::toUtf8(fileName_) + "\": " + why.what());
}

template <class Step>
void Player::guarded(const char* what, Step&& step) {
  try {
    step();
  } catch (const DeviceError& e) {
    // A throw from a handler is not caught by its sibling handlers, so the message is wrapped
    // once.
    fail(what, e);
  } catch (const std::bad_alloc&) {
    // A header that asks for more than there is is a bad file like any other.
    fail(what, DeviceError("there is not enough memory to decode it"));
  } catch (const std::length_error&) {
    fail(what, DeviceError("there is not enough memory to decode it"));
  }
}

void Player::open() {
  // The video kept from the last open stays: a video opened again is not read again.
  device_.reset();
  // If this throws, device_ stays null and the player is closed.
  guarded("Cannot open", [&] { device_ = openDevice(*audio_, fileName_, lastVideo_); });
}

void Player::close() {
  device_.reset();
  lastVideo_.forget();
}

void Player::play() {
  guarded("Cannot play", [&] {
    if (!device_) throw DeviceError("the file is not open");
    // At the end, play starts over; anywhere earlier it resumes.
    if (device_->position() >= device_->length()) device_->rewind();
    device_->play();
  });
  // Outside the step above, so a picture that fails is reported as "Cannot show", with the device
  // already playing.
  refreshVideo();
}

void Player::setDisplay(VideoSink* sink) {
  display_ = sink;
  refreshVideo();
}

void Player::setDisplayRect(DisplayRect rect) {
  displayRect_ = rect;
  refreshVideo();
}

void Player::refreshVideo() {
  if (!device_ || !display_) return;
  guarded("Cannot show", [&] {
    if (const auto next = device_->present(*display_, displayRect_)) display_->refreshIn(*next);
  });
}

void Player::stop() {
  if (device_) device_->stop();
}

Millis Player::length() const { return device_ ? device_->length() : 0; }

Millis Player::position() const {
  if (!device_) return 0;
  // Settled before the read, so the position returned includes what settling changes.
  device_->settle();
  return device_->position();
}

}  // namespace media
