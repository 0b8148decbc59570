#pragma once
// The built-in drawings that stand in for the stock skin files where a screen
// shows them larger: sharper backgrounds, and every bitmap at 2x and 3x.
#include <functional>
#include <string_view>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/ui/image.h"

namespace toolkit {

// A filled screen shows its background several times larger than the skin
// file holds it. The game carries sharper drawings of the stock backgrounds
// (the built-in list "Ostre"); one stands in for a skin file only while that
// file is byte for byte the stock one, so a picture the player put in its
// place is always shown as it is.

// What makes the sharper drawing of the skin file `file` (its working name,
// "Latwy.jpg") read from `windowsPath`, for ui::Image::setSharper; empty when
// it has none. Only the listed files are read.
std::function<gfx::Bitmap()> sharperDrawingOf(std::string_view file, std::string_view windowsPath);

// A dense screen shows every skin bitmap larger too: the game carries each
// stock bitmap drawn at 2x and 3x (the built-in list "Geste"), under the same
// rule. The drawings of the skin file `file` (its working name, CP1250, as
// "powrót.bmp") read from `windowsPath`, for ui::Image::setDenseDrawings;
// empty when it has none or the file is not the stock one.
std::vector<ui::DenseDrawing> denseDrawingsOf(std::string_view file, std::string_view windowsPath);

}  // namespace toolkit
