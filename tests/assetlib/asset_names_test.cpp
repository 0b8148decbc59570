#include "assetlib/asset_names.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/sys/cp1250.h"
#include "sys/temp_folder.h"

namespace {

using testing_sys::TempFolder;
using Tree = std::map<std::string, std::string>;

// The pictures an installation delivers, by their on-disk (UTF-8) base names.
// The three "powrót" bitmaps are spelled with a small ó.
const std::vector<std::string> kBitmaps = {
    "Nowa Gra DEACTIV",
    "Nowa Gra ACTIV",
    "Nowa Gra CLICK",
    "Wyniki DEACTIV",
    "Wyniki ACTIV",
    "Wyniki CLICK",
    "autorzy DEACTIV",
    "autorzy ACTIV",
    "autorzy CLICK",
    "wyjscie DEACTIV",
    "wyjscie ACTIV",
    "wyjscie CLICK",
    "opcje DEACTIV",
    "opcje ACTIV",
    "opcje CLICK",
    "opcje Dpoz",
    "opcje Apoz",
    "opcje Cpoz",
    "Latwy",
    "Latwy_activ",
    "Latwy_click",
    "Sredni",
    "Sredni activ",
    "Sredni click",
    "Trudny",
    "Trudny activ",
    "Trudny click",
    "tytuł_p",
    "tytuł",
    "ok DEACTIV",
    "ok ACTIV",
    "ok CLICK",
    "Klawiatura",
    "Klawiatura activ",
    "Klawiatura click",
    "okno",
    "powrót",
    "powrót activ",
    "powrót click",
    "Miejsce",
    "Imie",
    "punkty",
    "Left",
    "Left activ",
    "Left click",
    "Right",
    "Right activ",
    "Right click",
    "Latwy_w",
    "Sredni_w",
    "Trudny_w",
    "tak DEACTIV",
    "tak ACTIV",
    "tak CLICK",
    "nie DEACTIV",
    "nie ACTIV",
    "nie CLICK",
    "anuluj DEACTIV_p",
    "anuluj ACTIV_p",
    "anuluj CLICK_p",
    "tytul",
    "anuluj deactiv",
    "anuluj activ",
    "anuluj click",
    "Yeach",
};
const std::vector<std::string> kJpegs = {
    "Opcje",  "pytanko", "wygrana", "wyniki", "Trudny",
    "Sredni", "Latwy",   "Autorzy", "Poziom", "Menu",
};

const std::string kImages = "DATA/images/";

// Every picture under the given extensions, each with content of its own.
Tree pictures(const std::string& bitmapExt, const std::string& jpegExt) {
  Tree tree{{"DATA", "<dir>"}, {"DATA/images", "<dir>"}};
  for (const auto& base : kBitmaps) tree[kImages + base + bitmapExt] = "bitmap " + base;
  for (const auto& base : kJpegs) tree[kImages + base + jpegExt] = "jpeg " + base;
  return tree;
}

Tree disguised() { return pictures(".dje", ".djs"); }
Tree working() { return pictures(".bmp", ".jpg"); }

// The spelling row 29 gives the small-ó files: the first row naming them.
Tree withCapitalO(Tree tree) {
  for (const std::string suffix : {"", " activ", " click"}) {
    for (const std::string ext : {".dje", ".bmp"}) {
      auto node = tree.extract(kImages + "powrót" + suffix + ext);
      if (node.empty()) continue;
      node.key() = kImages + "powrÓt" + suffix + ext;
      tree.insert(std::move(node));
    }
  }
  return tree;
}

class AssetNames : public testing::Test {
 protected:
  void install(const Tree& tree) {
    for (const auto& [name, content] : tree)
      if (content == "<dir>")
        tmp.mkdir(name);
      else
        tmp.touch(name, content);
  }

  TempFolder tmp;
  sys::Folder base{tmp.path()};
};

TEST(RenameList, NamesSeventyEightFilesInNinetyFourRowsEndingWithMenu) {
  const auto rows = assetlib::renameRows();
  ASSERT_EQ(rows.size(), 94u);
  std::set<std::pair<std::string, assetlib::PictureKind>> files;  // letter case ignored
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].kind, i < 84 ? assetlib::PictureKind::Bitmap : assetlib::PictureKind::Jpeg)
        << "row " << i + 1;
    std::string folded(rows[i].base);
    for (char& c : folded)
      c = static_cast<char>(sys::cp1250::toLower(static_cast<unsigned char>(c)));
    files.emplace(folded, rows[i].kind);
  }
  EXPECT_EQ(files.size(), kBitmaps.size() + kJpegs.size());
  EXPECT_EQ(assetlib::workingPath(rows.back()), "DATA\\images\\Menu.jpg");
  EXPECT_EQ(assetlib::disguisedPath(rows.back()), "DATA\\images\\Menu.djs");
}

TEST_F(AssetNames, DjeToBmpGivesEveryPictureItsWorkingNameAndKeepsItsContent) {
  install(disguised());
  EXPECT_EQ(assetlib::djeToBmp(base), 0);
  EXPECT_EQ(tmp.snapshot(), withCapitalO(working()));
}

TEST_F(AssetNames, BmpToDjeAfterDjeToBmpRestoresEveryNameAndContent) {
  install(disguised());
  ASSERT_EQ(assetlib::djeToBmp(base), 0);
  EXPECT_EQ(assetlib::bmpToDje(base), 0);
  // The same names as installed, except that the three powrót files now carry
  // the capital Ó of the row that moved them: the same names to the game.
  EXPECT_EQ(tmp.snapshot(), withCapitalO(disguised()));
}

// Row 29 (capital Ó) finds the installed small-ó file and renames it, giving
// it its own spelling; rows 41-43 then find no source and change nothing.
TEST_F(AssetNames, CapitalORowMovesTheSmallOFileAndLaterSmallORowsFail) {
  tmp.touch(kImages + "powrót.dje", "one");
  tmp.touch(kImages + "powrót activ.dje", "two");
  tmp.touch(kImages + "powrót click.dje", "three");
  assetlib::djeToBmp(base);
  EXPECT_EQ(tmp.snapshot(), (Tree{{"DATA", "<dir>"},
                                  {"DATA/images", "<dir>"},
                                  {kImages + "powrÓt.bmp", "one"},
                                  {kImages + "powrÓt activ.bmp", "two"},
                                  {kImages + "powrÓt click.bmp", "three"}}));
}

// The game stopped between the two calls: the pictures kept their working names.
TEST_F(AssetNames, InterruptedStartKeepsWorkingNamesUntilTheNextBmpToDje) {
  install(working());
  EXPECT_EQ(assetlib::djeToBmp(base), -1);
  EXPECT_EQ(tmp.snapshot(), working());
  for (const auto& row : assetlib::renameRows())
    EXPECT_TRUE(base.fileExists(assetlib::workingPath(row))) << sys::cp1250::toUtf8(row.base);

  EXPECT_EQ(assetlib::bmpToDje(base), 0);
  EXPECT_EQ(tmp.snapshot(), withCapitalO(disguised()));
}

// Each file is moved by its first row; the repeats find no source and must
// neither undo the move nor touch anything else.
TEST_F(AssetNames, RepeatedRowsFailWithoutEffect) {
  const Tree repeatedOnly = {{"DATA", "<dir>"},
                             {"DATA/images", "<dir>"},
                             {kImages + "Nowa Gra DEACTIV.dje", "a"},
                             {kImages + "ok ACTIV.dje", "b"},
                             {kImages + "Left click.dje", "c"},
                             {kImages + "Right.dje", "d"}};
  install(repeatedOnly);
  assetlib::djeToBmp(base);
  EXPECT_EQ(tmp.snapshot(), (Tree{{"DATA", "<dir>"},
                                  {"DATA/images", "<dir>"},
                                  {kImages + "Nowa Gra DEACTIV.bmp", "a"},
                                  {kImages + "ok ACTIV.bmp", "b"},
                                  {kImages + "Left click.bmp", "c"},
                                  {kImages + "Right.bmp", "d"}}));
  assetlib::bmpToDje(base);
  EXPECT_EQ(tmp.snapshot(), repeatedOnly);
}

// Both names present: the row fails, both files stay, and the list goes on.
TEST_F(AssetNames, RowWhoseTargetExistsLeavesBothFilesAndTheRestProceeds) {
  install(disguised());
  tmp.touch(kImages + "Yeach.bmp", "stray");
  EXPECT_EQ(assetlib::djeToBmp(base), 0);
  Tree expected = withCapitalO(working());
  expected[kImages + "Yeach.bmp"] = "stray";
  expected[kImages + "Yeach.dje"] = "bitmap Yeach";
  EXPECT_EQ(tmp.snapshot(), expected);
}

struct LastRowCase {
  const char* name;
  bool toWorking;       // DjeToBmp, else BmpToDje
  std::string removed;  // from the complete folder before the call
  int result;
};
void PrintTo(const LastRowCase& c, std::ostream* os) { *os << c.name; }

class LastRowDecides : public AssetNames, public testing::WithParamInterface<LastRowCase> {};

TEST_P(LastRowDecides, ResultIsTheStatusOfMenuWhateverTheOtherRowsDid) {
  const auto& c = GetParam();
  install(c.toWorking ? disguised() : working());
  if (!c.removed.empty()) std::filesystem::remove(tmp.path() / (kImages + c.removed));
  EXPECT_EQ(c.toWorking ? assetlib::djeToBmp(base) : assetlib::bmpToDje(base), c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LastRowDecides,
    testing::Values(LastRowCase{"DjeToBmpWithoutMenu", true, "Menu.djs", -1},
                    LastRowCase{"BmpToDjeWithoutMenu", false, "Menu.jpg", -1},
                    LastRowCase{"DjeToBmpWithoutAnotherPicture", true, "Poziom.djs", 0},
                    LastRowCase{"BmpToDjeWithoutAnotherPicture", false, "Yeach.bmp", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AssetNames, WithoutThePictureFolderBothFailQuietly) {
  EXPECT_EQ(assetlib::djeToBmp(base), -1);
  EXPECT_EQ(assetlib::bmpToDje(base), -1);
  EXPECT_TRUE(tmp.snapshot().empty());
}

}  // namespace
