#pragma once
#include <string>

#include "game/toolkit/skinned_button.h"
#include "platform/ui/image.h"

namespace toolkit {

// The file name endings of a button's three pictures in DATA\images.
struct LookFiles {
  const char* idle;
  const char* hovered;
  const char* pressed;
};
inline constexpr LookFiles kCapitalLooks{" DEACTIV.bmp", " ACTIV.bmp", " CLICK.bmp"};
inline constexpr LookFiles kSmallLooks{".bmp", " activ.bmp", " click.bmp"};

// What the loading window offers a screen that loads its skin pictures: a
// picture of DATA\images by its working name, put into a control. A file that
// cannot be read leaves the control as it was; the loading window reports it.
class PictureLoader {
 public:
  virtual void load(ui::Image& target, const std::string& file) = 0;

  // The three looks of a button: `base` followed by each ending.
  void loadLooks(const SkinnedButton& button, const std::string& base, const LookFiles& files) {
    load(button.idle(), base + files.idle);
    load(button.hovered(), base + files.hovered);
    load(button.pressed(), base + files.pressed);
  }

 protected:
  ~PictureLoader() = default;
};

}  // namespace toolkit
