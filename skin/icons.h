#pragma once
// The programs' icons: the game's emblem (a letter hanging from the gallows on
// parchment), the settings tool's (a gold cog on wood) and the setup programs'
// (an arrow into a box, in the installer's blue). Each is drawn afresh for the
// small sizes on whole pixels, so that 16 pixels show shapes and not a blur.
#include <cstdint>
#include <string>
#include <vector>

#include "skin/asset.h"

namespace skin {

enum class IconKind { game, settings, setup };

// The file names' stem: "tramvel", "tramvel-settings", "tramvel-setup".
std::string icon_name(IconKind kind);

// The sizes drawn as PNG files; the .ico holds all of them but 128.
inline constexpr int kIconSizes[] = {16, 20, 24, 32, 40, 48, 64, 128, 256};

// The icon as a PNG with alpha, `size` pixels square.
std::vector<std::uint8_t> icon_png(IconKind kind, int size);

// The icon as an SVG picture (the large drawing, 256 units square).
std::vector<std::uint8_t> icon_svg(IconKind kind);

// The Windows icon file: 16 to 64 pixels as bitmaps with alpha, 256 as PNG.
std::vector<std::uint8_t> icon_ico(IconKind kind);

// Every icon of every program: <name>-<size>.png, <name>.svg and <name>.ico.
std::vector<Asset> icon_assets();

}  // namespace skin
