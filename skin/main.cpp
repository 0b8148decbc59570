// trvl_skin: draws the game's pictures and sounds at build time.
//   trvl_skin --builtin <dir>   the pictures compiled into the executables
//   trvl_skin --data <dir>      the game's DATA folder: skin pictures, sounds, configuration
//   trvl_skin --setup <dir>     the pictures compiled into the setup programs
//   trvl_skin --icon <file>     the game's icon (PNG) for desktop launchers
//   trvl_skin --icons <dir>     every program's icon: PNG at each size, SVG and Windows .ico
//   trvl_skin --help <dir>      the help pages' pictures (PNG)
//   trvl_skin --fuzz-seeds <dir> seed inputs for the fuzz targets, one folder each
#include <SDL_image.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "skin/asset.h"
#include "skin/builtin_set.h"
#include "skin/data_set.h"
#include "skin/fuzz_seeds.h"
#include "skin/gallows.h"
#include "skin/icons.h"
#include "skin/setup_pictures.h"
#include "skin/setup_set.h"

namespace {

int usage() {
  std::cerr << "usage: trvl_skin --builtin <dir> | --data <dir> | --setup <dir> | --icon <file> | --icons <dir>"
               " | --help <dir> | --fuzz-seeds <dir>\n";
  return 2;
}

// SDL2_image's JPEG codec is loaded on first use; this keeps it loaded for the whole run.
class JpegCodec {
 public:
  JpegCodec() { IMG_Init(IMG_INIT_JPG); }
  ~JpegCodec() { IMG_Quit(); }
  JpegCodec(const JpegCodec&) = delete;
  JpegCodec& operator=(const JpegCodec&) = delete;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return usage();
  const std::string_view command = argv[1];
  try {
    if (command == "--builtin") {
      const JpegCodec codec;
      skin::write_assets(argv[2], skin::builtin_assets());
      return 0;
    }
    if (command == "--setup") {
      skin::write_assets(argv[2], skin::setup_assets());
      return 0;
    }
    if (command == "--icon") {
      const std::filesystem::path file(argv[2]);
      skin::write_assets(file.parent_path(), {{file.filename().string(), skin::icon_png(skin::IconKind::game, 128)}});
      return 0;
    }
    if (command == "--icons") {
      skin::write_assets(argv[2], skin::icon_assets());
      return 0;
    }
    if (command == "--help") {
      std::vector<skin::Asset> pictures = {{"ikona.png", skin::icon_png(skin::IconKind::game, 64)}};
      for (int stage : {3, 6, 9})
        pictures.push_back({"etap" + std::to_string(stage) + ".png", skin::keyed_png(skin::gallows(stage))});
      skin::write_assets(argv[2], pictures);
      return 0;
    }
    if (command == "--fuzz-seeds") {
      const JpegCodec codec;
      skin::write_assets(argv[2], skin::fuzz_seeds());
      return 0;
    }
    if (command == "--data") {
      const JpegCodec codec;
      skin::install_data(argv[2], skin::data_assets());
      return 0;
    }
  } catch (const std::exception& e) {
    std::cerr << "trvl_skin: " << e.what() << '\n';
    return 1;
  }
  return usage();
}
