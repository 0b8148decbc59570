#pragma once
// Where a Player shows a video: the display control of the game implements
// this. The player paints a picture only when a new one is due and says when
// the next one will be, so the display can sleep until then instead of polling.
#include <cstdint>

#include "platform/media/device.h"

namespace media {

// The part of the display the picture is scaled to, in the display's pixels.
struct DisplayRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const DisplayRect&, const DisplayRect&) = default;
};

class VideoSink {
 public:
  virtual ~VideoSink() = default;
  // A new picture, already scaled to the display rectangle: `width` x `height`
  // opaque pixels 0xFFRRGGBB, rows top first, to be shown at (x, y). The
  // pointer is valid during the call only.
  virtual void showFrame(const std::uint32_t* pixels, int width, int height, int x, int y) = 0;
  // Asks to have Player::refreshVideo called on the player after `delay`
  // milliseconds, when its next picture is due. A later request replaces an earlier one.
  virtual void refreshIn(Millis delay) = 0;
  // False while nobody can see the display (its window is hidden): the player
  // then reads, decodes and paints nothing, and only asks to be called again.
  virtual bool canBeSeen() const { return true; }
};

}  // namespace media
