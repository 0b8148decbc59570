// trvl_skin: draws the game's pictures and sounds at build time.
//   trvl_skin --builtin <dir>   the pictures compiled into the executables
//   trvl_skin --data <dir>      the game's DATA folder: skin pictures, sounds, configuration
#include <SDL_image.h>

#include <exception>
#include <iostream>
#include <string_view>

#include "skin/asset.h"
#include "skin/builtin_set.h"
#include "skin/data_set.h"

namespace {

int usage() {
  std::cerr << "usage: trvl_skin --builtin <dir> | --data <dir>\n";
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
      skin::write_assets(argv[2], skin::builtin_assets());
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
