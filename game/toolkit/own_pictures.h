#pragma once
#include <span>
#include <vector>
#include <string>

#include "game/toolkit/skinned_button.h"
#include "platform/ui/image.h"

namespace toolkit {

// A picture a window loads itself when it is created, from a skin file kept
// under its disguised name: `stored` ("DATA\images\tak DEACTIV.dje") and read
// under its working name `working` ("DATA\images\tak DEACTIV.bmp").
struct OwnPicture {
  ui::Image* image;
  std::string stored;
  std::string working;

  // A bitmap of DATA\images by its base name: "tak ACTIV" is stored as
  // "tak ACTIV.dje" and read as "tak ACTIV.bmp".
  static OwnPicture bitmap(ui::Image& image, const std::string& base);
  // A JPEG picture: "Wyjscie" is stored as "Wyjscie.djs", read as "Wyjscie.jpg".
  static OwnPicture jpeg(ui::Image& image, const std::string& base);
};

// The three looks of a button from "<base> DEACTIV", "<base> ACTIV" and
// "<base> CLICK", in the order `first`, then the other two as listed.
enum class LookOrder { IdleFirst, HoveredFirst };
void addOwnLooks(std::vector<OwnPicture>& into, const SkinnedButton& button, const std::string& base,
                 LookOrder order);

// Gives every file its working name, loads the pictures in order, and puts
// every file back under its stored name, also when a picture fails: then the
// pictures after it stay empty and the first failure (gfx::PictureError) is
// thrown once all names are back.
void loadOwnPictures(std::span<const OwnPicture> pictures);

}  // namespace toolkit
