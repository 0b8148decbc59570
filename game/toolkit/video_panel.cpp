/*
 * Keeps a copy of the latest video picture and paints it over a plain fill. The player sets the
 * pace: it asks for a delay, and the timer calls it back once.
 */
#include "game/toolkit/video_panel.h"

#include <algorithm>
#include <cstring>

#include "platform/gfx/canvas.h"

namespace toolkit {

VideoPanel::VideoPanel(ui::Control* parent, std::string name)
    : Panel(parent, std::move(name)), frameTimer_(addTimer("FrameTimer", 40, false)) {
  setColor(gfx::colors::black);
  frameTimer_.onTimer = [this] {
    // Stopped before the call, because refreshVideo may lead to refreshIn, which starts the timer
    // again.
    frameTimer_.setEnabled(false);
    if (player_) player_->refreshVideo();
  };
}

void VideoPanel::showFrame(const std::uint32_t* pixels, int width, int height, int x, int y) {
  if (picture_.width() != width || picture_.height() != height) picture_.resize(width, height);
  // Expects rows packed without gaps: 640 x 480 copies 1,228,800 bytes.
  std::memcpy(picture_.data(), pixels, static_cast<std::size_t>(width) * height * sizeof *pixels);
  at_ = {x, y};
  ++framesShown_;
  invalidate();
}

void VideoPanel::refreshIn(media::Millis delay) {
  frameTimer_.setEnabled(false);
  // A delay of zero or less becomes 1 ms.
  frameTimer_.setInterval(static_cast<int>(std::max<media::Millis>(delay, 1)));
  frameTimer_.setEnabled(true);
}

void VideoPanel::paint(gfx::Canvas& canvas) {
  canvas.fillRect(clientRect(), color());
  if (!picture_.empty()) canvas.drawBitmap(picture_, {at_.x, at_.y, picture_.width(), picture_.height()}, false);
}

}  // namespace toolkit
