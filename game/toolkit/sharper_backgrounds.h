#pragma once
#include <string_view>

#include "platform/ui/image.h"

namespace shell {

// A filled screen shows its background several times larger than the skin
// file holds it. The game carries sharper drawings of the stock backgrounds
// (the built-in list "Ostre"); one stands in for a skin file only while that
// file is byte for byte the stock one, so a picture the player put in its
// place is always shown as it is.

// Offers `image`, which has just been given the picture of the skin file
// `file` (its working name, "Latwy.jpg") read from `windowsPath`, the sharper
// drawing of that picture, when it has one.
void offerSharperBackground(ui::Image& image, std::string_view file, std::string_view windowsPath);

}  // namespace shell
