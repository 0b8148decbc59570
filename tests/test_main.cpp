// Every test program starts here: tests never open a real display or sound card
// unless a test asks for one, and they know where the build put the game.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("TRVL_DIST", TRVL_DIST_DIR, 0);
  setenv("TRVL_SOURCE", TRVL_SOURCE_DIR, 0);
  setenv("TRVL_BUILD", TRVL_BUILD_DIR, 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
