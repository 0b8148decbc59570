#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <cstring>
#include <fstream>
#include <ostream>

#include "assetlib/asset_names.h"
#include "game/scores/score_store.h"
#include "game/shell/loading.h"
#include "game/scores/usunwynik.h"
#include "game/scores/wygrana.h"
#include "game/scores/wyniki.h"
#include "game/assets/options.h"
#include "game/gameplay/level_screen.h"
#include "game/gameplay/ppytanko.h"
#include "game/shell/poziom.h"
#include "game/shell/autorzy.h"
#include "game/shell/forms.h"
#include "game/shell/wyjscie.h"
#include "loading_fixture.h"
#include "platform/gfx/picture.h"
#include "platform/sys/files.h"

namespace {

using namespace loading_testing;

TEST_F(LoadingTest, ANormalStartLoadsEveryPictureAndDisguisesTheFilesAgain) {
  // Taken before the start, so that the count afterwards shows that no picture file was lost or
  // left over by the renaming.
  const auto before = imageNames();
  startGame();
  // One past the ten steps: the counter moves on after the last one too.
  EXPECT_EQ(loading().LoadStep, 11);
  EXPECT_FALSE(loading().visible());
  EXPECT_TRUE(menu().visible());
  EXPECT_EQ(shownMessages(h), std::vector<std::string>{});
  EXPECT_TRUE(allDisguised());
  EXPECT_EQ(imageNames().size(), before.size());
  // A control of each step shows its picture.
  for (ui::Image* image : {menu().tlo, &menu().nowa_gra->pressed(), menu().fPoziom1->tyt, forms->fAutorzy.tytul,
                           menu().fLatwy1->Klawiaturka, &menu().fTrudny1->opcje->pressed(),
                           &menu().fWyniki1->sRight->pressed(), menu().fSredni1->fWygrana1->tlo,
                           &menu().fTrudny1->fPpytanko->anuluj->pressed(), menu().fOptions1->Yeach2,
                           &menu().fOptions1->anuluj->idle()})
    EXPECT_TRUE(image->hasPicture()) << image->name();
  // The three levels share one picture of the keyboard, loaded once.
  EXPECT_EQ(menu().fLatwy1->Klawiaturka->picture(), menu().fTrudny1->Klawiaturka->picture());
  // Each step colours its dot as it ends, so a dot left in another colour would mean a step that
  // did not finish.
  for (ui::Shape* dot : loading().dots) EXPECT_EQ(dot->brush().color, gfx::Color::fromBgr(0xFF8900));
  EXPECT_TRUE(loading().Shape11.brush().clear);
}

TEST_F(LoadingTest, TheMenusBottomAnchoredButtonsKeepTheirPictureSizeInAFilledWindow) {
  startGame();
  menu().maxClick();
  ASSERT_GT(menu().height(), 443);
  const toolkit::SkinnedButton& options = *menu().opcje;
  for (const ui::Image* look : {&options.idle(), &options.hovered(), &options.pressed()}) {
    SCOPED_TRACE(look->name());
    ASSERT_TRUE(look->hasPicture());
    EXPECT_EQ(look->bounds().size(), look->picture()->size());
    // Anchored to the top as well, it stays under the buttons above it.
    EXPECT_EQ(look->top(), 108);
  }
}

TEST_F(LoadingTest, TheStockBackgroundsGetTheirSharperDrawingsAndAPlayersOwnPictureKeepsItsPlace) {
  // The player put another picture in the easy level's place.
  ASSERT_TRUE(fs::remove("DATA/images/Latwy.djs"));
  // The old file has to go first, as copy_file fails on an existing target. The copy is a stock
  // picture, and the medium level gets a sharper drawing for it, but in the easy level's place it
  // counts as the player's own.
  fs::copy_file("DATA/images/Sredni.djs", "DATA/images/Latwy.djs");
  startGame();
  struct Case {
    const char* screen;
    const ui::Image* background;
    bool sharper;
  };
  const Case cases[] = {
      {"menu", menu().tlo, true},
      {"level selection", menu().fPoziom1->tlo, true},
      {"easy level: the player's own picture", menu().fLatwy1->tlo, false},
      {"medium level", menu().fSredni1->tlo, true},
      {"hard level", menu().fTrudny1->tlo, true},
      {"scores", menu().fWyniki1->tlo, true},
      {"name entry", menu().fTrudny1->fWygrana1->tlo, true},
      {"options", menu().fOptions1->tlo, true},
      {"leave-game question: never filled", menu().fTrudny1->fPpytanko->tlo, false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.background->hasSharper(), c.sharper) << c.screen;
}

// The stock bitmaps get their drawings for dense screens; a bitmap the player
// put in a stock one's place is shown from its own file at every density.
TEST_F(LoadingTest, TheStockBitmapsGetTheirDenseDrawingsAndAPlayersOwnBitmapKeepsItsPlace) {
  ASSERT_TRUE(fs::remove("DATA/images/Nowa Gra DEACTIV.dje"));
  fs::copy_file("DATA/images/Wyniki DEACTIV.dje", "DATA/images/Nowa Gra DEACTIV.dje");
  startGame();
  struct Case {
    const char* picture;
    const ui::Image& image;
    bool dense;
  };
  const Case cases[] = {
      {"new game, idle: the player's own picture", menu().nowa_gra->idle(), false},
      {"new game, hovered", menu().nowa_gra->hovered(), true},
      {"scores, idle", menu().wyniki->idle(), true},
      {"level selection's title", *menu().fPoziom1->tyt, true},
      {"keyboard panel", *menu().fLatwy1->Klawiaturka, true},
      {"points board (built in)", *menu().fLatwy1->Tablica, true},
      {"title bar (built in)", *menu().PasekTytulu, true},
      {"menu background: a sharper drawing instead", *menu().tlo, false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.image.hasDenseDrawings(), c.dense) << c.picture;
}

TEST_F(LoadingTest, OnlyAFilledScreenOnShowHoldsItsSharperBackground) {
  startGame();
  using Screen = toolkit::ScreenHost::Screen;
  const ui::Image& scores = *menu().fWyniki1->tlo;
  h.paintSettled(menu());
  EXPECT_FALSE(menu().tlo->holdsSharper()) << "the normal window shows the skin's picture";
  menu().maxClick();
  h.paintSettled(menu());
  EXPECT_TRUE(menu().tlo->holdsSharper());
  menu().showScreen(Screen::Scores);
  h.paintSettled(menu());
  EXPECT_TRUE(scores.holdsSharper());
  menu().hideScreen(Screen::Scores);
  EXPECT_FALSE(scores.holdsSharper()) << "let go with the screen";
  menu().maxClick();
  h.paintSettled(menu());
  EXPECT_FALSE(menu().tlo->holdsSharper()) << "let go at the normal size";
}

// Whether any picture shown by `root` or below it holds its pixels.
bool anyHoldsPixels(const ui::Control& root) {
  if (const auto* image = dynamic_cast<const ui::Image*>(&root); image && image->holdsPixels()) return true;
  for (const auto& child : root.children())
    if (anyHoldsPixels(*child)) return true;
  return false;
}

// The pictures of a screen nobody looks at are kept as their files' bytes:
// decoded when the screen is shown, as the file decodes, and let go with it.
TEST_F(LoadingTest, AHiddenScreensPicturesHoldNoPixelsUntilItIsShown) {
  startGame();
  using Screen = toolkit::ScreenHost::Screen;
  h.paintSettled(menu());
  EXPECT_TRUE(menu().tlo->holdsPixels()) << "the menu on show holds its background";
  EXPECT_FALSE(menu().nowa_gra->hovered().holdsPixels()) << "a look not yet shown";
  for (const ui::Control* hidden :
       {static_cast<const ui::Control*>(menu().fWyniki1), static_cast<const ui::Control*>(menu().fLatwy1),
        static_cast<const ui::Control*>(menu().fOptions1), static_cast<const ui::Control*>(menu().fPoziom1)})
    EXPECT_FALSE(anyHoldsPixels(*hidden)) << hidden->name();

  ui::Image& scores = *menu().fWyniki1->tlo;
  menu().showScreen(Screen::Scores);
  h.paintSettled(menu());
  ASSERT_TRUE(scores.holdsPixels());
  EXPECT_EQ(*scores.picture(), gfx::loadPicture("DATA/images/wyniki.djs", "wyniki.djs"));
  menu().hideScreen(Screen::Scores);
  EXPECT_FALSE(anyHoldsPixels(*menu().fWyniki1)) << "let go with the screen";
  EXPECT_TRUE(scores.hasPicture());
}

TEST_F(LoadingTest, TheStepsRunBackToBackAndEachDotIsShownAsItsStepEnds) {
  forms.emplace(shell::createForms(h.app));
  // startGame() is not used here, because the loading window must be looked up before the clock
  // runs and the test needs just the first two ticks.
  const auto& window = h.backend->window(loading().windowId());
  // The first tick hands over to the loading window, whose first tick loads everything.
  h.app.runFor(20);
  EXPECT_EQ(loading().LoadStep, 11);
  EXPECT_TRUE(menu().visible());
  // Shown once empty, then once more with each of the first nine dots (the tenth goes with the window).
  EXPECT_EQ(window.presents, 10);
}

TEST_F(LoadingTest, AnInterruptedStartStillLoadsAndDisguisesTheFilesAgain) {
  // Gives the pictures their working names in advance, the state in which a broken-off start
  // leaves them.
  ASSERT_EQ(assetlib::djeToBmp(sys::Folder()), 0);  // a start that never got to its end
  startGame();
  EXPECT_EQ(shownMessages(h), std::vector<std::string>{});
  EXPECT_TRUE(menu().fWyniki1->tlo->hasPicture());
  EXPECT_TRUE(allDisguised());
}

TEST_F(LoadingTest, AMissingPictureIsReportedOnceAndLoadingGoesOn) {
  ASSERT_TRUE(sys::removeFile("DATA\\images\\okno.dje"));
  startGame();
  const std::vector<std::string> messages = shownMessages(h);
  // Three levels use this one picture, but it is loaded once for them and so reported once.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("okno.bmp"), std::string::npos) << messages[0];
  // In the game's language, like every other text it shows.
  EXPECT_TRUE(messages[0].starts_with("Tych obrazków skórki nie udało się wczytać")) << messages[0];
  EXPECT_EQ(loading().LoadStep, 11);
  EXPECT_TRUE(menu().visible());
  EXPECT_FALSE(menu().fLatwy1->Klawiaturka->hasPicture());
}

// A missing arrow picture is reported, and the arrow keeps a face in each look,
// so the track can still be stepped back.
TEST_F(LoadingTest, AMissingArrowPictureIsReportedAndTheArrowGetsAPlainFace) {
  for (const char* file : {"Left.dje", "Left activ.dje", "Left click.dje"}) {
    SCOPED_TRACE(file);
    InstallationFolder own;
    HeadlessApp app;
    ASSERT_TRUE(fs::remove(fs::path("DATA/images") / file));
    auto started = shell::createForms(app.app);
    app.app.runFor(1000);
    const std::vector<std::string> messages = shownMessages(app);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(std::string(file).substr(0, std::strlen(file) - 4) + ".bmp"), std::string::npos)
        << messages[0];
    const assets::TfOptions& options = *started.fMenu.fOptions1;
    for (const ui::Image* look : {&options.Left->idle(), &options.Left->hovered(), &options.Left->pressed()}) {
      ASSERT_TRUE(look->hasPicture()) << look->name();
      EXPECT_EQ(look->picture()->size(), look->bounds().size()) << look->name();
      // Something is drawn beside the colour the picture leaves out.
      const gfx::Bitmap& face = *look->picture();
      EXPECT_NE(face.pixel(face.width() / 2, face.height() / 2), face.transparentColor()) << look->name();
    }
  }
}

TEST_F(LoadingTest, TheFirstStartCreatesTheScoreTablesAndTheNextWritesNothing) {
  startGame();
  // False because the tables did not exist when loading looked for them; the second start, in the
  // same installation, must find them.
  EXPECT_FALSE(loading().ScoresKeyFound);
  scores::ScoreStore store;
  for (const char* key : {"Software\\ZEFT\\2.0\\1", "Software\\ZEFT\\2.0\\2", "Software\\ZEFT\\2.0\\3"})
    EXPECT_EQ(store.ReadTable(key)[5].points, "1") << key;
  // The whole registry state as text. Comparing it after the second start catches any write, not
  // just a changed score.
  const std::string written = testing_registry::hiveState(sys::Hive::CurrentUser);

  // The first game's windows are destroyed before a second app builds its own.
  forms.reset();
  HeadlessApp second;
  auto again = shell::createForms(second.app);
  second.app.runFor(1000);
  EXPECT_TRUE(again.fLoading.ScoresKeyFound);
  EXPECT_EQ(testing_registry::hiveState(sys::Hive::CurrentUser), written);
}

TEST_F(LoadingTest, TheConfigurationDecidesTheEffectsAndTheMarkers) {
  ASSERT_TRUE(sys::writeFile("DATA\\Config.cfg", "0\r\n0\r\n1\r\n12\r\n0\r\n"));
  startGame();
  EXPECT_FALSE(menu().media().EffectsOn);
  EXPECT_EQ(menu().fOptions1->Yeach->top(), 160);
  EXPECT_EQ(menu().fOptions1->Yeach2->top(), 114);
  EXPECT_EQ(menu().ConfigLines[6], "12");
}

TEST_F(LoadingTest, APictureThatCannotBeReadIsReportedOnceAndLoadingGoesOnToTheEnd) {
  const BrokenPicture cases[] = {
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "folder"},
      // A sound header with nothing decodable after it: only decoding finds
      // it out, and the screen showing it is hidden at the loading's end.
      {"a JPEG without its tables",
       [](const fs::path& p) {
         std::string b = "\xFF\xD8\xFF\xC0";
         b += std::string("\x00\x11\x08\x00\x40\x00\x40\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 17);
         b += "\xFF\xDA";
         std::ofstream(p, std::ios::binary) << b + std::string(600, '\x55');
       },
       "Nie można odczytać obrazka"},
      {"a bitmap claiming 30000 × 30000",
       [](const fs::path& p) {
         std::string b(1024, '\0');
         b[0] = 'B', b[1] = 'M', b[14] = 40, b[26] = 1, b[28] = 24;
         for (int at : {18, 22}) b[at] = 0x30, b[at + 1] = 0x75;  // 30000
         std::ofstream(p, std::ios::binary) << b;
       },
       "30000 × 30000"},
  };
  for (const auto& c : cases) expectReportedOnceAndLoadingGoesOn(c);
}

// A picture only decoding finds damaged, of a screen hidden at the end, and a
// later step's missing one: one message, naming them in loading order.
TEST_F(LoadingTest, APictureFoundDamagedByDecodingIsNamedInLoadingOrder) {
  std::string b = "\xFF\xD8\xFF\xC0";
  b += std::string("\x00\x11\x08\x00\x40\x00\x40\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 17);
  std::ofstream("DATA/images/okno.dje", std::ios::binary) << b + "\xFF\xDA" + std::string(600, '\x55');
  ASSERT_TRUE(fs::remove("DATA/images/wyniki.djs"));
  startGame();
  const std::vector<std::string> messages = shownMessages(h);
  ASSERT_EQ(messages.size(), 1u);
  const auto damaged = messages[0].find("okno.bmp"), missing = messages[0].find("wyniki.jpg");
  ASSERT_NE(damaged, std::string::npos) << messages[0];
  ASSERT_NE(missing, std::string::npos) << messages[0];
  EXPECT_LT(damaged, missing) << messages[0];
  EXPECT_FALSE(menu().fLatwy1->Klawiaturka->hasPicture()) << "left without a picture, as before loading";
  EXPECT_TRUE(allDisguised());
}

TEST_F(LoadingTest, AGameEndedDuringLoadingLeavesEveryPictureUnderItsStoredName) {
  {
    HeadlessApp app;
    auto started = shell::createForms(app.app);
    // One turn of the loop at a time: the steps follow each other at once.
    while (started.fLoading.LoadStep < 4) app.app.step(app.app.now() + 1);
    ASSERT_FALSE(allDisguised()) << "the pictures carry their working names while loading";
    app.app.terminate();  // as SIGTERM does through the window system's quit event
  }
  // Checked after the block, when the windows and the app are both gone.
  EXPECT_TRUE(allDisguised());
}

// A game stopped while a screen read one of its own pictures (a game's end
// reads its title, the exit and reset windows theirs when they are made) left
// that file under its working name: the next start puts it back.
TEST_F(LoadingTest, APictureAScreenLeftUnderItsWorkingNameIsRestoredAtTheNextStart) {
  for (const char* base : {"tytul_latwy_p.dje", "tytul_latwy.dje", "tytul_sredni_p.dje", "tytul_trudny.dje",
                           "Wyjscie.djs", "tak ACTIV.dje", "nie CLICK.dje"}) {
    SCOPED_TRACE(base);
    InstallationFolder own;
    HeadlessApp app;
    const std::string stored = std::string("DATA\\images\\") + base;
    std::string working = stored;
    working.replace(working.size() - 4, 4, stored.ends_with(".dje") ? ".bmp" : ".jpg");
    ASSERT_TRUE(sys::renameFile(stored, working));
    auto started = shell::createForms(app.app);
    app.app.runFor(1000);
    EXPECT_EQ(started.fLoading.LoadStep, 11);
    EXPECT_EQ(shownMessages(app), std::vector<std::string>{});
    EXPECT_TRUE(allDisguised()) << ::testing::PrintToString(imageNames());
  }
}

// One of the pictures the exit and reset windows load while they are made
// (both share them) is missing or damaged: no box opens while the windows are
// made, and the loading reports the pictures in its one message.
TEST_F(LoadingTest, APictureTheWindowsLoadWhileMadeIsReportedOnceByTheLoading) {
  const struct {
    const char* file;
    bool garbage;
  } cases[] = {{"Wyjscie.djs", false},
               {"tak DEACTIV.dje", true},
               {"tak ACTIV.dje", false},
               {"tak CLICK.dje", true},
               {"nie CLICK.dje", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    InstallationFolder own;
    HeadlessApp app;
    std::optional<shell::Forms> started;
    const fs::path file = fs::path("DATA/images") / c.file;
    ASSERT_TRUE(fs::remove(file));
    if (c.garbage) std::ofstream(file, std::ios::binary) << "not a picture";
    // Listed after the damage, so a removed file must stay missing and a garbage file must be back
    // under its stored name.
    const auto before = imageNames();

    const auto boxes = startAnsweringEachBox(app, started);

    ASSERT_EQ(boxes.size(), 1u) << boxes.back();
    // Drops the four characters of the extension, because the message uses the working name: tak
    // CLICK.dje is looked for as tak CLICK.
    const std::string working = std::string(c.file).substr(0, std::strlen(c.file) - 4);
    EXPECT_NE(boxes[0].find(working), std::string::npos) << boxes[0];
    EXPECT_TRUE(boxes[0].starts_with("Tych obrazków skórki")) << boxes[0];
    EXPECT_EQ(started->fLoading.LoadStep, 11);
    EXPECT_TRUE(started->fMenu.visible());
    EXPECT_TRUE(started->fMenu.tlo->hasPicture());
    EXPECT_EQ(::testing::PrintToString(imageNames()), ::testing::PrintToString(before));
  }
}

// Only line 5 turns the sounds on: without a clear "1" the game stays silent.
struct EffectsLineCase {
  // Also becomes the test's name, for which GoogleTest accepts letters and digits but no spaces,
  // hence HandEdited.
  const char* name;
  std::string config;
  bool effectsOn;
};
// Lets GoogleTest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const EffectsLineCase& c, std::ostream* os) { *os << c.name; }

struct EffectsLine : LoadingTest, ::testing::WithParamInterface<EffectsLineCase> {};

TEST_P(EffectsLine, TurnsTheSoundsOnOnlyWhenItIsOne) {
  ASSERT_TRUE(sys::writeFile("DATA\\Config.cfg", GetParam().config));
  startGame();
  EXPECT_EQ(menu().media().EffectsOn, GetParam().effectsOn);
  // The options screen shows the effects in force.
  EXPECT_EQ(menu().fOptions1->EffectsRow(), GetParam().effectsOn ? assets::kEffectsOnRow : assets::kEffectsOffRow);
}

INSTANTIATE_TEST_SUITE_P(Files, EffectsLine,
                         ::testing::Values(EffectsLineCase{"On", "0\r\n1\r\n0\r\n0\r\n1\r\n", true},
                                           EffectsLineCase{"Off", "0\r\n1\r\n0\r\n0\r\n0\r\n", false},
                                           EffectsLineCase{"Missing", "0\r\n1\r\n0\r\n0\r\n", false},
                                           EffectsLineCase{"HandEdited", "0\r\n1\r\n0\r\n0\r\n1 \r\n", false},
                                           EffectsLineCase{"EmptyFile", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
