#include "platform/gfx/picture_prefetch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/gfx/picture.h"
#include "sys/temp_folder.h"

namespace {

using gfx::Bitmap;
using gfx::PicturePrefetch;
using testing_sys::TempFolder;

// Pictures of different sizes and colours, so one cannot pass for another.
struct PictureFolder {
  TempFolder tmp;
  std::vector<std::filesystem::path> files;
  std::vector<Bitmap> pictures;

  explicit PictureFolder(int count) {
    for (int i = 0; i < count; ++i) {
      Bitmap b(8 + i, 5 + i % 3, gfx::Color(static_cast<std::uint32_t>(0x102030 * (i + 1))));
      // Appended, not concatenated: GCC 12's release build takes "p" + text for an overlap.
      std::string name = "p";
      name += std::to_string(i);
      name += ".bmp";
      files.push_back(tmp.path() / name);
      gfx::saveBmp(b, files.back());
      pictures.push_back(gfx::loadPicture(files.back(), "p"));
    }
  }
};

// Asked for in order while the worker works from the end: every picture comes
// out as loadPicture gives it, whoever decoded it.
TEST(PicturePrefetch, EveryPictureComesOutWhoeverDecodedIt) {
  PictureFolder folder(40);
  PicturePrefetch prefetch;
  prefetch.start(folder.files);
  for (std::size_t i = 0; i < folder.files.size(); ++i)
    EXPECT_EQ(prefetch.take(folder.files[i], "p"), folder.pictures[i]) << i;
}

// Asked for before any list, outside the list, or after the stop: decoded on the spot.
TEST(PicturePrefetch, APictureItWasNotGivenIsDecodedOnTheSpot) {
  PictureFolder folder(3);
  PicturePrefetch prefetch;
  EXPECT_EQ(prefetch.take(folder.files[0], "p"), folder.pictures[0]);
  prefetch.start({folder.files[1]});
  EXPECT_EQ(prefetch.take(folder.files[2], "p"), folder.pictures[2]);
  prefetch.stop();
  EXPECT_EQ(prefetch.take(folder.files[1], "p"), folder.pictures[1]);
}

// A picture the worker cannot decode fails for the caller, in the caller's words.
TEST(PicturePrefetch, ABrokenPictureFailsNamingItAsTheCallerDoes) {
  TempFolder tmp;
  tmp.touch("zly.bmp", "BM but nothing more");
  const auto file = tmp.path() / "zly.bmp";
  PicturePrefetch prefetch;
  prefetch.start({file});
  try {
    prefetch.take(file, "DATA\\images\\zly.bmp");
    FAIL() << "a broken picture must fail";
  } catch (const gfx::PictureError& e) {
    EXPECT_NE(std::string(e.what()).find("DATA\\images\\zly.bmp"), std::string::npos) << e.what();
  }
}

// Ended before it was given a list, or with pictures left: nothing waits.
TEST(PicturePrefetch, EndsWhateverItWasDoing) {
  { PicturePrefetch idle; }
  PictureFolder folder(20);
  PicturePrefetch busy;
  busy.start(folder.files);
}

}  // namespace
