/*
 * Plays mouse input on the main menu's buttons and checks their looks, sounds and actions. A
 * button shows one of three looks, idle, hovered or pressed. Hovering and releasing each start a
 * sound, but the release only enables the menu's timer, whose tick performs the action, restores
 * the idle look and stops the timer. A background move before that tick cancels the action. A
 * sound that fails brings a message and never holds the action back.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "game_fixture.h"
#include "game/toolkit/skinned_button.h"

namespace {

// The menu's buttons in window coordinates at the window's first size.
constexpr ui::Point kNewGame{430, 40};
constexpr ui::Point kScores{470, 80};
constexpr ui::Point kBackground{100, 300};

struct SkinnedButtonTest : GameTest {
  // As the configuration of a new installation has them.
  SkinnedButtonTest() { menu.media().EffectsOn = true; }
  std::string& effect() { return lastEffect; }
  std::string lastEffect;
  // The three helpers only send input, so a test must settle or run the application before it
  // checks the outcome.
  void at(ui::Point p) { h.move(menu, p.x, p.y); }
  void pressAt(ui::Point p) { h.press(menu, p.x, p.y); }
  void releaseAt(ui::Point p) { h.release(menu, p.x, p.y); }
};

TEST_F(SkinnedButtonTest, HoverShowsTheHoveredLookWithOneSoundPerEntry) {
  at(kNewGame);
  h.settle();
  EXPECT_FALSE(menu.nowa_gra->idle().visible());
  EXPECT_TRUE(menu.nowa_gra->hovered().visible());
  EXPECT_EQ(menu.media().Efekty.fileName(), toolkit::kHoverSound);
  // A marker no handler would set: if the second move played the sound again, the file name would
  // change back.
  menu.media().Efekty.setFileName("none");
  at({kNewGame.x + 3, kNewGame.y + 1});
  h.settle();
  EXPECT_EQ(menu.media().Efekty.fileName(), "none") << "moving over the hovered look plays nothing";
  EXPECT_TRUE(h.backend->messages().empty());
}

TEST_F(SkinnedButtonTest, PressReleaseAndTheTickPerformTheAction) {
  at(kNewGame);
  pressAt(kNewGame);
  h.settle();
  EXPECT_TRUE(menu.nowa_gra->pressed().visible());
  EXPECT_FALSE(menu.nowa_gra->hovered().visible());
  releaseAt(kNewGame);
  h.settle();
  EXPECT_EQ(menu.media().Efekty.fileName(), toolkit::kClickSound);
  EXPECT_TRUE(menu.Timer1.enabled());
  EXPECT_FALSE(menu.fPoziom1->visible()) << "nothing happens in the mouse handler";
  // Long enough for the one tick that carries out the action.
  h.app.runFor(50);
  EXPECT_TRUE(menu.fPoziom1->visible());
  EXPECT_TRUE(menu.nowa_gra->idle().visible());
  EXPECT_FALSE(menu.nowa_gra->pressed().visible());
  EXPECT_FALSE(menu.Timer1.enabled());
}

TEST_F(SkinnedButtonTest, ABackgroundMoveBeforeTheTickCancelsTheAction) {
  at(kNewGame);
  pressAt(kNewGame);
  releaseAt(kNewGame);
  at(kBackground);
  // Nothing settled the application before this, so the press, the release and the background move
  // are all handled in this run, ahead of the tick.
  h.app.runFor(50);
  EXPECT_FALSE(menu.fPoziom1->visible());
  EXPECT_TRUE(menu.nowa_gra->idle().visible());
  EXPECT_FALSE(menu.nowa_gra->pressed().visible());
}

TEST_F(SkinnedButtonTest, WithEffectsOffTheLooksChangeTheSameInSilence) {
  menu.media().SwitchEffects(false);  // closes the effects player, as the configuration does
  // The marker must still be there at the end, which shows that neither the hover nor the click
  // chose a sound.
  menu.media().Efekty.setFileName("none");
  at(kNewGame);
  h.settle();
  EXPECT_TRUE(menu.nowa_gra->hovered().visible());
  pressAt(kNewGame);
  releaseAt(kNewGame);
  h.app.runFor(50);
  EXPECT_TRUE(menu.fPoziom1->visible());
  EXPECT_EQ(menu.media().Efekty.fileName(), "none");
  EXPECT_FALSE(menu.media().Efekty.isOpen());
}

TEST_F(SkinnedButtonTest, MovingStraightOntoAnotherMenuButtonLeavesOnlyItHovered) {
  at(kNewGame);
  // The pointer never crosses the background here, so entering the second button has to restore
  // the first one.
  at(kScores);
  h.settle();
  EXPECT_TRUE(menu.nowa_gra->idle().visible());
  EXPECT_FALSE(menu.nowa_gra->hovered().visible());
  EXPECT_TRUE(menu.wyniki->hovered().visible());
}

TEST_F(SkinnedButtonTest, ASoundThatCannotBePlayedIsReportedAndTheActionStillComes) {
  ASSERT_TRUE(std::filesystem::remove("DATA/Sounds/click.wav"));
  at(kNewGame);
  pressAt(kNewGame);
  releaseAt(kNewGame);
  h.settle();
  // One message only: the hover sound was still there and played, and the click sound failed once.
  ASSERT_EQ(h.backend->messages().size(), 1u);
  EXPECT_NE(h.backend->messages()[0].find("click.wav"), std::string::npos) << h.backend->messages()[0];
  h.app.runFor(50);
  EXPECT_TRUE(menu.fPoziom1->visible());
}

// A hover sound that cannot be played, and effects on: one message for the
// run, not one for every hover, and the buttons work on in silence.
TEST_F(SkinnedButtonTest, ABrokenHoverSoundIsReportedOnceAndThenLeftOut) {
  struct Broken {
    const char* what;
    // Puts a broken file where the sound was. The sound is removed before the call, so the
    // "missing" case has nothing left to do.
    void (*make)(const std::filesystem::path&);
  };
  const Broken cases[] = {
      {"missing", [](const std::filesystem::path&) {}},
      {"empty", [](const std::filesystem::path& p) { std::ofstream(p, std::ios::binary); }},
      {"corrupt", [](const std::filesystem::path& p) { std::ofstream(p, std::ios::binary) << "RIFF, but no sound"; }},
      {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
  };
  for (const Broken& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own folder and application, so that a failure already reported in one
    // case cannot silence the next. The folder is declared first and so outlives the application.
    InstallationFolder own;
    HeadlessApp app;
    auto& m = app.app.createForm<shell::TfMenu>();
    m.Wczytajka.setEnabled(false);
    m.show();
    m.media().EffectsOn = true;
    ASSERT_TRUE(std::filesystem::remove("DATA/Sounds/najazd.wav"));
    c.make("DATA/Sounds/najazd.wav");
    // Going back to the background makes each visit a new entry, which would start the sound
    // again: three entries, yet one message.
    for (int visit = 0; visit < 3; ++visit) {
      app.move(m, kNewGame.x, kNewGame.y);
      app.settle();
      EXPECT_TRUE(m.nowa_gra->hovered().visible());
      app.move(m, kBackground.x, kBackground.y);
      app.settle();
    }
    ASSERT_EQ(app.backend->messages().size(), 1u);
    EXPECT_NE(app.backend->messages()[0].find("najazd.wav"), std::string::npos) << app.backend->messages()[0];
    // The click sound still plays.
    app.move(m, kNewGame.x, kNewGame.y);
    app.press(m, kNewGame.x, kNewGame.y);
    app.release(m, kNewGame.x, kNewGame.y);
    app.settle();
    EXPECT_EQ(m.media().Efekty.fileName(), toolkit::kClickSound);
    EXPECT_TRUE(m.media().Efekty.isOpen());
    // The pointer entered the button a fourth time before this click, and the count is still one.
    // Only the broken sound is left out, not the effects as a whole.
    EXPECT_EQ(app.backend->messages().size(), 1u);
  }
}

}  // namespace
