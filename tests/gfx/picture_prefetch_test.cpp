#include "platform/gfx/picture_prefetch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/gfx/picture.h"
#include "sys/posted_tasks.h"
#include "sys/temp_folder.h"

namespace {

using gfx::Bitmap;
using gfx::PicturePrefetch;
using testing_sys::PostedTasks;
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
  PostedTasks loop;
  PicturePrefetch prefetch(loop.poster());
  prefetch.start(folder.files);
  // The last ones arrive first, as the loop hands them over.
  ASSERT_TRUE(loop.runUntil([&] { return prefetch.arrived() >= 5; }));
  for (std::size_t i = 0; i < folder.files.size(); ++i) {
    loop.run();
    EXPECT_EQ(*prefetch.take(folder.files[i], "p").pixels, folder.pictures[i]) << i;
  }
}

// Pictures decoded by the worker come through the loop only, whole.
TEST(PicturePrefetch, PicturesArriveThroughTheOwnersLoop) {
  PictureFolder folder(6);
  PostedTasks loop;
  PicturePrefetch prefetch(loop.poster());
  prefetch.start(folder.files);
  ASSERT_TRUE(loop.runUntil([&] { return prefetch.arrived() == 6; }));
  for (std::size_t i = 0; i < folder.files.size(); ++i)
    EXPECT_EQ(*prefetch.take(folder.files[i], "p").pixels, folder.pictures[i]) << i;
}

// Asked for before any list, outside the list, or after the stop: decoded on the spot.
TEST(PicturePrefetch, APictureItWasNotGivenIsDecodedOnTheSpot) {
  PictureFolder folder(3);
  PostedTasks loop;
  PicturePrefetch prefetch(loop.poster());
  EXPECT_EQ(*prefetch.take(folder.files[0], "p").pixels, folder.pictures[0]);
  prefetch.start({folder.files[1]});
  EXPECT_EQ(*prefetch.take(folder.files[2], "p").pixels, folder.pictures[2]);
  prefetch.stop();
  loop.run();
  EXPECT_EQ(*prefetch.take(folder.files[1], "p").pixels, folder.pictures[1]);
}

// A picture the worker cannot decode fails for the caller, in the caller's words.
TEST(PicturePrefetch, ABrokenPictureFailsNamingItAsTheCallerDoes) {
  TempFolder tmp;
  tmp.touch("zly.bmp", "BM but nothing more");
  const auto file = tmp.path() / "zly.bmp";
  PostedTasks loop;
  PicturePrefetch prefetch(loop.poster());
  prefetch.start({file});
  try {
    prefetch.take(file, "DATA\\images\\zly.bmp");
    FAIL() << "a broken picture must fail";
  } catch (const gfx::PictureError& e) {
    EXPECT_NE(std::string(e.what()).find("DATA\\images\\zly.bmp"), std::string::npos) << e.what();
  }
}

// Ended before it was given a list, or with pictures left: the end joins the
// worker, and what it posted before is never delivered after it.
TEST(PicturePrefetch, EndsWhateverItWasDoing) {
  PostedTasks loop;
  { PicturePrefetch idle(loop.poster()); }
  EXPECT_EQ(loop.run(), 0);
  PictureFolder folder(200);
  {
    PicturePrefetch busy(loop.poster());
    busy.start(folder.files);
    ASSERT_TRUE(loop.runUntil([&] { return busy.arrived() >= 1; }));
    busy.stop();
    const int before = busy.arrived();
    loop.run();
    EXPECT_EQ(busy.arrived(), before) << "nothing arrives after the stop";
  }
  loop.run();  // posts of an ended prefetch find it gone and do nothing
}

}  // namespace
