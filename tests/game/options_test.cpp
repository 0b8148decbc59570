// The options screen in the main window: rows and markers, the track arrows,
// OK writing the configuration and applying it, cancel restoring the snapshot,
// "Odtwórz", and the captions' hover colour.
#include <gtest/gtest.h>

#include <optional>

#include "game/assets/music.h"
#include "game_fixture.h"
#include "platform/sys/files.h"

namespace {

using namespace std::string_literals;
using assets::TfOptions;
// Index 0 is the row for no music, 1 for random tracks and 2 for a single track.
constexpr auto kMusicRowTops = TfOptions::kMusicRowTops;
// Index 0 is the row for effects on, 1 for effects off.
constexpr auto kEffectsRowTops = TfOptions::kEffectsRowTops;

// Works the options over a configuration file written by the test, so that the file, the markers
// and the music can be compared after OK or cancel. The music starts with random tracks and
// effects on whatever that file says, because writing it does not touch what is playing.
struct OptionsTest : GameTest {
  // Can refer into the menu because the base class, which holds it, is constructed first.
  assets::TfOptions& options = *menu.fOptions1;

  void SetUp() override {
    GameTest::SetUp();
    // The music as the start-up configuration leaves it: random tracks, effects on.
    menu.media().StartMusicAndEffects({"0", "1", "0", "0", "1", "", "0"});
  }
  void writeConfig(const std::string& bytes) { ASSERT_TRUE(sys::writeFile("DATA\\Config.cfg", bytes)); }
  // A file that is not there reads as a text no test expects, so the comparison fails and prints
  // it.
  std::string config() { return sys::readFile("DATA\\Config.cfg").value_or("<missing>"); }

  // The button acts on a later tick, so the loop has to run on after the release before a result
  // can be checked.
  void pressButton(const toolkit::SkinnedButton* b) {
    const ui::Point p = centre(b->idle());
    h.move(menu, p.x, p.y);
    h.press(menu, p.x, p.y);
    h.release(menu, p.x, p.y);
    h.app.runFor(60);
  }
  // Settling is enough for a caption, without the timed run a button needs.
  void clickLabel(const ui::Label* l) {
    const ui::Point p = centre(*l);
    h.move(menu, p.x, p.y);
    h.click(menu, p.x, p.y);
    h.settle();
  }
  // Goes through the menu's button because that takes the snapshot cancel restores; showing the
  // screen directly does not.
  void openFromMenu() {
    pressButton(menu.opcje);
    ASSERT_TRUE(options.visible());
  }
};

// The rows the markers stand on, as the file's choices number them; a marker
// between the rows stands on none (OK then writes nothing).
TEST_F(OptionsTest, AMarkerNamesTheRowItStandsOnAndNoneBetweenTheRows) {
  struct Case {
    ui::Image* marker;
    int top;
    std::optional<int> row;
  };
  for (const Case& c : {Case{options.Yeach, kMusicRowTops[0], assets::kNoMusicRow},
                        Case{options.Yeach, kMusicRowTops[1], assets::kRandomRow},
                        Case{options.Yeach, kMusicRowTops[2], assets::kSingleTrackRow},
                        Case{options.Yeach, kMusicRowTops[0] + 1, std::nullopt},
                        Case{options.Yeach2, kEffectsRowTops[0], assets::kEffectsOnRow},
                        Case{options.Yeach2, kEffectsRowTops[1], assets::kEffectsOffRow},
                        Case{options.Yeach2, kMusicRowTops[2], std::nullopt}}) {
    // Both markers go back to a valid row first, so a case owes nothing to the one before it.
    options.Yeach->setTop(kMusicRowTops[0]);
    options.Yeach2->setTop(kEffectsRowTops[0]);
    c.marker->setTop(c.top);
    const auto row = c.marker == options.Yeach ? options.MusicRow() : options.EffectsRow();
    EXPECT_EQ(row, c.row) << c.marker->name() << " at " << c.top;
  }
}

TEST_F(OptionsTest, NoMusicAndOkStopTheMusicAndWriteTheFile) {
  writeConfig("0\r\n1\r\n0\r\n0\r\n1\r\n");
  openFromMenu();
  clickLabel(options.Label1);
  EXPECT_EQ(options.Yeach->top(), kMusicRowTops[0]);
  EXPECT_TRUE(options.Changed);
  pressButton(options.ok);
  EXPECT_EQ(config(), "1\r\n0\r\n0\r\n0\r\n1\r\n");
  EXPECT_EQ(options.MusicMode, assets::kModeNoMusic);
  EXPECT_FALSE(options.visible());
  EXPECT_FALSE(options.Changed);
}

TEST_F(OptionsTest, SingleTrackWithTheRightArrowTwicePlaysTrackThreeAndSavesIt) {
  writeConfig("1\r\n0\r\n0\r\n0\r\n1\r\n");
  openFromMenu();
  const std::string playing = menu.media().MusicPlay.fileName();
  // Choosing the single track row starts at track 1, so two steps to the right end at 3.
  clickLabel(options.Label3);
  EXPECT_TRUE(options.Left->idle().visible());
  EXPECT_TRUE(options.Label10->visible());
  pressButton(options.Right);
  pressButton(options.Right);
  EXPECT_EQ(options.Label9->caption(), "3");
  EXPECT_EQ(menu.media().MusicPlay.fileName(), playing) << "nothing plays before OK";
  pressButton(options.ok);
  EXPECT_EQ(config(), "0\r\n0\r\n1\r\n3\r\n1\r\n");
  EXPECT_EQ(options.MusicMode, assets::kModeSingleTrack);
  EXPECT_EQ(menu.media().MusicPlay.fileName(), "DATA\\Music\\3.mid");
  EXPECT_TRUE(menu.media().MusicPlay.isOpen());
}

TEST_F(OptionsTest, WithoutMusicTheMusicTimerSleepsUntilMusicIsChosenAgain) {
  writeConfig("0\r\n1\r\n0\r\n0\r\n1\r\n");
  EXPECT_FALSE(menu.Music.dormant()) << "random tracks are followed";
  openFromMenu();
  clickLabel(options.Label1);
  pressButton(options.ok);
  h.app.runFor(30);
  EXPECT_TRUE(menu.Music.dormant()) << "nothing to follow: no wake-ups";
  EXPECT_FALSE(menu.media().MusicPlay.isOpen()) << "the sound device may rest";
  openFromMenu();
  clickLabel(options.Label2);
  pressButton(options.ok);
  h.app.runFor(30);
  EXPECT_FALSE(menu.Music.dormant()) << "random tracks are followed again";
  EXPECT_TRUE(menu.media().MusicPlay.isOpen());
}

// A hand-edited track outside 1..130 is shown, played and saved as the nearest track.
TEST_F(OptionsTest, TrackOutsideTheTracksIsTheNearestOneOnScreenAndInTheFile) {
  for (const auto& [line, nearest] : {std::pair{"500", "130"}, {"131", "130"}, {"0", "1"}, {"-5", "1"}}) {
    // The s suffix makes the first piece a std::string; a plain literal and a const char* cannot
    // be joined with +.
    writeConfig("0\r\n0\r\n1\r\n"s + line + "\r\n1\r\n");
    openFromMenu();
    EXPECT_EQ(options.Label9->caption(), nearest) << line;
    clickLabel(options.Label10);  // "Odtwórz"
    EXPECT_EQ(menu.media().MusicPlay.fileName(), "DATA\\Music\\"s + nearest + ".mid") << line;
    pressButton(options.ok);
    // OK writes the track shown, not the one read: 500 comes back as 130 and -5 as 1.
    EXPECT_EQ(config(), "0\r\n0\r\n1\r\n"s + nearest + "\r\n1\r\n") << line;
  }
}

TEST_F(OptionsTest, ArrowsCycleThroughAllTracksInBothDirections) {
  writeConfig("0\r\n0\r\n1\r\n1\r\n1\r\n");
  openFromMenu();
  // One step left of track 1 wraps to 130, and one step right of 130 wraps to 1.
  pressButton(options.Left);
  EXPECT_EQ(options.Label9->caption(), "130");
  EXPECT_EQ(options.Track, 130);
  pressButton(options.Right);
  EXPECT_EQ(options.Label9->caption(), "1");
  // The arrow shows its hovered look after the step, as under the pointer.
  EXPECT_TRUE(options.Right->hovered().visible());
  EXPECT_FALSE(options.Right->pressed().visible());
  EXPECT_TRUE(options.Changed);
}

TEST_F(OptionsTest, ChoosingTheSingleTrackRowAlwaysChangesAndResetsTheTrack) {
  writeConfig("0\r\n0\r\n1\r\n42\r\n1\r\n");
  openFromMenu();
  EXPECT_EQ(options.Label9->caption(), "42");
  EXPECT_FALSE(options.Changed);
  // The marker already stands on this row, yet the click counts as a change and puts track 42 back
  // to 1.
  clickLabel(options.Label3);
  EXPECT_TRUE(options.Changed);
  EXPECT_EQ(options.Label9->caption(), "1");
  EXPECT_EQ(options.Track, 1);
}

TEST_F(OptionsTest, ChoosingTheCurrentRowIsNoChange) {
  writeConfig("0\r\n1\r\n0\r\n0\r\n1\r\n");
  openFromMenu();
  // Label2 is random tracks and Label8 effects on, both already chosen. Label7, effects off, is
  // the first real change.
  clickLabel(options.Label2);
  clickLabel(options.Label8);
  EXPECT_FALSE(options.Changed);
  clickLabel(options.Label7);
  EXPECT_TRUE(options.Changed);
  EXPECT_EQ(options.Yeach2->top(), kEffectsRowTops[1]);
}

TEST_F(OptionsTest, RandomAlreadyChosenAndOkSavesWithoutDrawingATrack) {
  writeConfig("0\r\n1\r\n0\r\n0\r\n0\r\n");
  openFromMenu();
  // RandomIndex moves on with each newly drawn track, so an equal value after OK shows that none
  // was drawn.
  const int index = menu.media().music().RandomIndex;
  clickLabel(options.Label2);
  pressButton(options.ok);
  EXPECT_EQ(config(), "0\r\n1\r\n0\r\n0\r\n0\r\n");
  EXPECT_EQ(menu.media().music().RandomIndex, index);
}

TEST_F(OptionsTest, OkAfterOnlyTheEffectsChangedAlsoDrawsANewRandomTrack) {
  writeConfig("0\r\n1\r\n0\r\n0\r\n1\r\n");
  openFromMenu();
  const int index = menu.media().music().RandomIndex;
  // Only the effects row changes, but OK applies the music row again as well, and for random
  // tracks that means a new draw.
  clickLabel(options.Label7);
  pressButton(options.ok);
  EXPECT_FALSE(menu.media().EffectsOn);
  EXPECT_FALSE(menu.media().Efekty.isOpen());
  EXPECT_EQ(menu.media().music().RandomIndex, index + 1);
  EXPECT_EQ(config(), "0\r\n1\r\n0\r\n0\r\n0\r\n");
}

TEST_F(OptionsTest, CancelRestoresTheSnapshotsMarkersModeAndEffects) {
  writeConfig("0\r\n0\r\n1\r\n12\r\n0\r\n");
  // Brings the playing state in line with the file, track 12 with effects off, since SetUp left
  // random tracks and effects on.
  menu.media().StartMusicAndEffects({"0", "0", "1", "12", "0", "", "12"});
  openFromMenu();
  clickLabel(options.Label1);
  clickLabel(options.Label8);
  const std::string before = config();
  pressButton(options.anuluj);
  EXPECT_FALSE(options.visible());
  EXPECT_EQ(options.Yeach->top(), kMusicRowTops[2]);
  EXPECT_EQ(options.Label9->caption(), "12");
  EXPECT_EQ(options.MusicMode, assets::kModeSingleTrack);
  EXPECT_EQ(menu.media().MusicPlay.fileName(), "DATA\\Music\\12.mid");
  EXPECT_EQ(options.Yeach2->top(), kEffectsRowTops[1]);
  EXPECT_FALSE(menu.media().Efekty.isOpen());
  EXPECT_FALSE(options.Changed);
  EXPECT_EQ(config(), before) << "cancel writes nothing";
}

TEST_F(OptionsTest, CancelBackToRandomDrawsTheNextRandomTrack) {
  writeConfig("0\r\n1\r\n0\r\n0\r\n1\r\n");
  openFromMenu();
  const int index = menu.media().music().RandomIndex;
  // This change is what cancel has to undo. Going back to random mode draws the next track instead
  // of resuming the old one, so the index rises by one.
  clickLabel(options.Label1);
  pressButton(options.anuluj);
  EXPECT_EQ(options.Yeach->top(), kMusicRowTops[1]);
  EXPECT_EQ(options.MusicMode, assets::kModeRandom);
  EXPECT_EQ(menu.media().music().RandomIndex, index + 1);
  EXPECT_FALSE(options.Label9->visible());
}

TEST_F(OptionsTest, PlayThenCancelLeavesTheTrackPlayingAndTheFileAsItWas) {
  writeConfig("0\r\n0\r\n1\r\n5\r\n1\r\n");
  openFromMenu();
  // The step from 5 to 6 counts as a change, and playing track 6 does not undo that, so cancel has
  // something to restore.
  pressButton(options.Right);
  clickLabel(options.Label10);
  EXPECT_EQ(options.MusicMode, assets::kModeSingleTrack);
  EXPECT_EQ(menu.media().MusicPlay.fileName(), "DATA\\Music\\6.mid");
  pressButton(options.anuluj);
  EXPECT_EQ(config(), "0\r\n0\r\n1\r\n5\r\n1\r\n");
  // The arrow marked a change, so the snapshot's track 5 is back.
  EXPECT_EQ(menu.media().MusicPlay.fileName(), "DATA\\Music\\5.mid");
  EXPECT_EQ(options.MusicMode, assets::kModeSingleTrack);
}

TEST_F(OptionsTest, PlayWithoutOtherChangesThenCancelKeepsThePlayedTrack) {
  writeConfig("0\r\n1\r\n0\r\n0\r\n1\r\n");
  openFromMenu();
  clickLabel(options.Label3);  // a change, but the snapshot restores random mode...
  options.Changed = false;     // ...so pretend "Odtwórz" was the only action
  clickLabel(options.Label10);
  // With Changed clear, cancel leaves the music alone: track 1, set by the single track row, stays
  // while the file still says random.
  pressButton(options.anuluj);
  EXPECT_EQ(options.MusicMode, assets::kModeSingleTrack);
  EXPECT_EQ(menu.media().MusicPlay.fileName(), "DATA\\Music\\1.mid");
  EXPECT_EQ(config(), "0\r\n1\r\n0\r\n0\r\n1\r\n");
}

TEST_F(OptionsTest, CancelWithoutASnapshotOnlyHidesTheScreen) {
  // Opened from a level screen before the menu ever took a snapshot.
  menu.showScreen(toolkit::ScreenHost::Screen::Options);
  // The marker moves at once, but MusicMode stays as SetUp left it because OK is never pressed.
  clickLabel(options.Label1);
  pressButton(options.anuluj);
  EXPECT_FALSE(options.visible());
  EXPECT_EQ(options.Yeach->top(), kMusicRowTops[0]) << "nothing to restore";
  EXPECT_EQ(options.MusicMode, assets::kModeRandom);
}

TEST_F(OptionsTest, CaptionsTurnYellowUnderThePointerAndWhiteOverTheBackground) {
  openFromMenu();
  const ui::Point p = centre(*options.Label2);
  h.move(menu, p.x, p.y);
  h.settle();
  EXPECT_EQ(options.Label2->font().color, gfx::colors::yellow);
  // Five pixels in from the lower left corner, away from the captions; the move there is what
  // turns the caption white again.
  const ui::Point bg{options.formOrigin().x + 5, options.formOrigin().y + options.height() - 5};
  h.move(menu, bg.x, bg.y);
  h.settle();
  EXPECT_EQ(options.Label2->font().color, gfx::colors::white);
}

}  // namespace
