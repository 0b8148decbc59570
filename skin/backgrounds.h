#pragma once
// The screens' backgrounds: opaque pictures, stretched by the game to fill their
// screen. Each is drawn in the screen's own layout at the window's normal size and
// then scaled to the picture's size, so shapes are round where the player sees them.
#include "skin/emblems.h"
#include "skin/image.h"

namespace skin {

Image menu_background(int width, int height);
Image level_select_background(int width, int height);
Image authors_background(int width, int height);
Image level_background(Level level, int width, int height);
Image scores_background(int width, int height);
Image name_entry_background(int width, int height);
Image question_background(int width, int height);
Image options_background(int width, int height);
Image exit_background(int width, int height);

}  // namespace skin
