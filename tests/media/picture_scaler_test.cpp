#include "platform/media/picture_scaler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using media::PictureScaler;

constexpr std::uint16_t kWhite = 0x7FFF, kBlack = 0, kRed = 31 << 10;

TEST(PictureScaler, KeepsTheColoursAtTheSameSize) {
  PictureScaler s;
  const auto& out = s.scale({kRed, kWhite, kBlack, 16 << 5}, 2, 2, 2, 2);
  EXPECT_EQ(out, (std::vector<std::uint32_t>{0xFFFF0000u, 0xFFFFFFFFu, 0xFF000000u, 0xFF008400u}));
}

TEST(PictureScaler, EnlargesSmoothlyAndKeepsTheEdgesColours) {
  PictureScaler s;
  // Black beside white, four times as wide: a ramp from black to white.
  const auto& out = s.scale({kBlack, kWhite}, 2, 1, 8, 2);
  ASSERT_EQ(out.size(), 16u);
  EXPECT_EQ(out[0], 0xFF000000u);
  EXPECT_EQ(out[7], 0xFFFFFFFFu);
  for (int x = 1; x < 8; ++x) EXPECT_GE(out[x] & 0xFF, out[x - 1] & 0xFF);
  EXPECT_GT(out[3] & 0xFF, 0x20u);
  EXPECT_LT(out[3] & 0xFF, 0xE0u);
  EXPECT_EQ(out[8 + 3], out[3]) << "both rows come from the one source row";
  // A flat picture stays flat at any size.
  for (std::uint32_t p : s.scale(std::vector<std::uint16_t>(12, kRed), 4, 3, 7, 5)) EXPECT_EQ(p, 0xFFFF0000u);
}

}  // namespace
