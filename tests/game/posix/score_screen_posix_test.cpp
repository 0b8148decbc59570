// The score screen when the hive is a file that cannot be read at all.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/score_screen_fixture.h"

namespace {

TEST_F(ScoreScreenTest, OpensWithWhatCouldBeReadWhenTheRegistryFileCannotBeRead) {
  std::filesystem::create_directories(sys::Registry(sys::Hive::CurrentUser).file());
  expectOpensWithWhatCouldBeRead("");
}

}  // namespace
