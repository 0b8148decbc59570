// Every test program starts here: tests never open a real display or sound card
// unless a test asks for one, and they know where the build put the game.
#include <gtest/gtest.h>

#include "support/environment.h"

int main(int argc, char** argv) {
  testing_env::setDefault("SDL_VIDEODRIVER", "dummy");
  testing_env::setDefault("SDL_AUDIODRIVER", "dummy");
  testing_env::setDefault("TRVL_DIST", TRVL_DIST_DIR);
  testing_env::setDefault("TRVL_SOURCE", TRVL_SOURCE_DIR);
  testing_env::setDefault("TRVL_BUILD", TRVL_BUILD_DIR);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
