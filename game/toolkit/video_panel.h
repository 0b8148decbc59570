#pragma once
// VideoPanel: a black panel the intro video is shown in. It is the display of
// a media player: each new picture is kept and painted, and the panel's own
// timer wakes the loop only when the player says the next picture is due.
#include <cstdint>

#include "platform/gfx/bitmap.h"
#include "platform/media/player.h"
#include "platform/ui/panel.h"
#include "platform/ui/timer.h"

namespace toolkit {

class VideoPanel : public ui::Panel, public media::VideoSink {
 public:
  VideoPanel(ui::Control* parent, std::string name);

  // The player whose refreshVideo the panel calls when a picture is due.
  void setPlayer(media::Player* player) { player_ = player; }

  void showFrame(const std::uint32_t* pixels, int width, int height, int x, int y) override;
  void refreshIn(media::Millis delay) override;
  // While its window is hidden (the game loads behind the loading window)
  // the intro's pictures are neither decoded nor painted.
  bool canBeSeen() const override { return showing(); }

  // The picture shown now, for tests.
  const gfx::Bitmap& picture() const { return picture_; }
  int framesShown() const { return framesShown_; }

 protected:
  void paint(gfx::Canvas& canvas) override;

 private:
  media::Player* player_ = nullptr;
  ui::Timer& frameTimer_;
  gfx::Bitmap picture_;
  gfx::Point at_;
  int framesShown_ = 0;
};

}  // namespace toolkit
