// trvl_skin: draws the game's pictures at build time.
//   trvl_skin --builtin <dir>   the pictures compiled into the executables
#include <exception>
#include <iostream>
#include <string_view>

#include "skin/asset.h"
#include "skin/builtin_set.h"

namespace {

int usage() {
  std::cerr << "usage: trvl_skin --builtin <dir>\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return usage();
  const std::string_view command = argv[1];
  try {
    if (command == "--builtin") {
      skin::write_assets(argv[2], skin::builtin_assets());
      return 0;
    }
  } catch (const std::exception& e) {
    std::cerr << "trvl_skin: " << e.what() << '\n';
    return 1;
  }
  return usage();
}
