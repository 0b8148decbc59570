#pragma once
#include <span>

#include "platform/ui/image.h"

namespace shell {

// A picture a window loads itself when it is created, from a skin file kept
// under its disguised name: `stored` ("DATA\images\tak DEACTIV.dje") and read
// under its working name `working` ("DATA\images\tak DEACTIV.bmp").
struct OwnPicture {
  ui::Image* image;
  const char* stored;
  const char* working;
};

// Gives every file its working name, loads the pictures in order, and puts
// every file back under its stored name, also when a picture fails: then the
// pictures after it stay empty and the first failure (gfx::PictureError) is
// thrown once all names are back.
void loadOwnPictures(std::span<const OwnPicture> pictures);

}  // namespace shell
