// The reset dialog "Skasuj wyniki" as the score screen opens it: which table
// a yes resets, what the score screen shows afterwards, no and OK, and the
// pictures it loads itself at creation.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/scores/score_store.h"
#include "game/scores/usunwynik.h"
#include "game_fixture.h"
#include "platform/sys/files.h"

namespace {

namespace fs = std::filesystem;
using backend::EventType;

// Every level's table holds one result of its own above the defaults.
scores::ScoreTable tableWith(const std::string& name, const std::string& points) {
  scores::ScoreTable t;
  // Only five points are listed because the table keeps six rows and the result of its own takes
  // the first: inserting 40 above 6, 5, 4, 3, 2, 1 pushes the 1 out.
  const char* defaults[] = {"6", "5", "4", "3", "2"};
  t[0] = {name, points};
  for (int i = 1; i < 6; ++i) t[i] = {"Anonim", defaults[i - 1]};
  return t;
}
// What a reset must leave in the registry: six rows from 6 down to 1. The lambda is called on the
// spot so that the table can be filled in a loop and still be const.
const scores::ScoreTable kDefaults = [] {
  scores::ScoreTable t;
  const char* points[] = {"6", "5", "4", "3", "2", "1"};
  for (int i = 0; i < 6; ++i) t[i] = {"Anonim", points[i]};
  return t;
}();

// The score screen open at the easy table, the dialog made as the program entry makes it.
struct ResetDialogTest : GameTest {
  // Made while the fixture is constructed, after the base's h and menu and before SetUp runs, so
  // its pictures are loaded before any table is written.
  scores::TDelWynik& dialog = h.app.createForm<scores::TDelWynik>(menu);
  scores::TfWyniki& screen = *menu.fWyniki1;
  // A different name for each level, so a test can tell which table was reset. The index is the
  // level less one.
  const std::array<std::string, 3> names{"Ala", "Ola", "Ela"};

  void SetUp() override {
    GameTest::SetUp();
    // The score screen opens the dialog through this pointer; a test that makes a second dialog
    // has to point it there.
    screen.DelWynik = &dialog;
    menu.media().EffectsOn = true;
    scores::ScoreStore store;
    // The defaults have to be there before the inserts: each table then reads 40, 6, 5, 4, 3, 2,
    // which is what tableWith expects.
    store.CreateDefaultTablesIfMissing();
    for (int level = 0; level < 3; ++level) store.InsertScore(scores::kLevelKeys[level], names[level], "40");
    // Opened only after the tables are filled, since the tests expect the easy table's "Ala" in
    // the first row without opening the screen again.
    screen.Open();
    h.settle();
  }
  // Takes levels from 1, while the keys count from 0: table(2) reads kLevelKeys[1]. The store
  // reads the saved table, so a result here does not depend on what the labels show.
  static scores::ScoreTable table(int level) { return scores::ScoreStore().ReadTable(scores::kLevelKeys[level - 1]); }
  // The rows as the labels show them, in order of place, to be compared with a stored table: a
  // reset has to change both.
  std::vector<scores::ScoreEntry> rowsShown() {
    std::vector<scores::ScoreEntry> rows;
    for (int i = 0; i < scores::TfWyniki::kRows; ++i)
      rows.push_back({screen.lKsywa[i]->caption(), screen.lPunkt[i]->caption()});
    return rows;
  }
  // As the player clicks on the main window: over it, press, release, the tick.
  void clickOnScreen(const ui::Control& c) {
    const ui::Point p = centre(c);
    h.move(menu, p.x, p.y);
    h.settle();
    h.press(menu, p.x, p.y);
    h.release(menu, p.x, p.y);
    h.settle();
    // The release only prepares the action; the button's 50 ms timer carries it out. Without this
    // wait a test would look at the screen before anything had happened.
    h.app.runFor(50);
  }
  void clickArrow(const toolkit::SkinnedButton* arrow) {
    // Moving over the idle look brings up the hovered one, which may have other bounds, so the
    // click is aimed at the centre of the look then on show. Works for any skinned button of the
    // score screen, the back button included.
    const ui::Point p = centre(arrow->idle());
    h.move(menu, p.x, p.y);
    h.settle();
    clickOnScreen(arrow->hovered());
  }
  void openDialog() {
    clickOnScreen(*screen.Del_Scr);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(dialog.visible());
  }
  void clickInDialog(const toolkit::SkinnedButton* b) {
    // The same two steps as on the score screen, but the events go to the dialog's own window,
    // with positions taken in it.
    const ui::Point idle = centre(b->idle());
    h.move(dialog, idle.x, idle.y);
    h.settle();
    const ui::Point p = centre(b->hovered());
    h.press(dialog, p.x, p.y);
    h.release(dialog, p.x, p.y);
    h.settle();
    h.app.runFor(50);
  }
};

TEST_F(ResetDialogTest, IsMadeAskingWithItsPicturesAndEveryFileUnderItsStoredName) {
  EXPECT_EQ(dialog.caption(), "Skasuj wyniki");
  EXPECT_EQ(dialog.NazwaProgramu->caption(), "Skasuj wyniki");
  EXPECT_EQ(dialog.Label1->caption(), "Jesteś pewny, że chcesz skasować wyniki?"_cp.str());
  EXPECT_FALSE(dialog.ResetDone);
  EXPECT_TRUE(dialog.tak->idle().visible());
  EXPECT_TRUE(dialog.Nie->idle().visible());
  EXPECT_FALSE(dialog.ok->idle().visible());
  // The looks of OK are checked as well, though it is hidden while the dialog asks: its pictures
  // are loaded at creation, not when it is first shown.
  for (const toolkit::SkinnedButton* b : {dialog.tak, dialog.Nie, dialog.ok})
    for (const ui::Image* look : {&b->idle(), &b->hovered(), &b->pressed()})
      EXPECT_TRUE(look->hasPicture()) << look->name();
  EXPECT_TRUE(dialog.tlo->hasPicture());
  EXPECT_EQ(dialog.tak->idle().bounds(), (ui::Rect{74, 80, 49, 26})) << "centred in the window's 334 width";
  for (const auto& e : fs::directory_iterator("DATA/images")) {
    const std::string ext = e.path().extension().string();
    EXPECT_TRUE(ext == ".dje" || ext == ".djs") << e.path();
  }
  EXPECT_TRUE(h.backend->messages().empty());
}

TEST_F(ResetDialogTest, AMissingPictureIsNotedForTheLoadingAndTheDialogStillWorks) {
  // The fixture's dialog already holds its pictures, so the missing file affects only the second
  // one made below.
  ASSERT_TRUE(sys::removeFile("DATA\\images\\ok CLICK.dje"));
  auto& second = h.app.createForm<scores::TDelWynik>(menu);
  EXPECT_TRUE(h.backend->messages().empty()) << "no box while the windows are made";
  // Asserted before the element is read: with an empty list the index on the next line would be
  // out of range.
  ASSERT_EQ(menu.CreationFailures.size(), 1u);
  EXPECT_NE(menu.CreationFailures[0].find("ok CLICK.bmp"), std::string::npos) << menu.CreationFailures[0];
  EXPECT_FALSE(second.ok->pressed().hasPicture());
  for (const auto& e : fs::directory_iterator("DATA/images")) EXPECT_NE(e.path().extension(), ".bmp") << e.path();
  screen.DelWynik = &second;
  clickOnScreen(*screen.Del_Scr);
  EXPECT_TRUE(second.visible());
  EXPECT_FALSE(dialog.visible());
}

TEST_F(ResetDialogTest, YesResetsOnlyTheTableShownAndTheScreenShowsTheDefaultsAtOnce) {
  clickArrow(screen.sRight);
  ASSERT_TRUE(screen.pSredni->visible());
  ASSERT_EQ(screen.lKsywa[0]->caption(), "Ola");
  openDialog();
  EXPECT_FALSE(screen.Del_Scr->font().color == gfx::colors::red) << "the release left the text hovered";
  clickInDialog(dialog.tak);

  // The stored tables are read first, then the labels: the score screen has to read its table
  // again by itself, as nothing here reopens it.
  EXPECT_EQ(table(2), kDefaults);
  EXPECT_EQ(table(1), tableWith("Ala", "40"));
  EXPECT_EQ(table(3), tableWith("Ela", "40"));
  std::vector<scores::ScoreEntry> defaults(kDefaults.begin(), kDefaults.end());
  EXPECT_EQ(rowsShown(), defaults);
  EXPECT_TRUE(screen.pSredni->visible()) << "the same level stays shown";

  EXPECT_TRUE(dialog.visible());
  EXPECT_TRUE(dialog.ResetDone);
  EXPECT_EQ(dialog.Label1->caption(), "Wyniki zostały poprawnie usumięte"_cp.str());
  EXPECT_FALSE(dialog.tak->idle().visible());
  EXPECT_FALSE(dialog.Nie->idle().visible());
  EXPECT_TRUE(dialog.ok->idle().visible());
  // The tick acts on the button whose pressed look is visible. With that look hidden and the timer
  // stopped, one yes cannot reset the table a second time.
  EXPECT_FALSE(dialog.tak->pressed().visible());
  EXPECT_FALSE(dialog.Timer1.enabled());
}

// The dialog is modeless: the score screen goes on working, and the level
// reset is the one shown when yes is pressed, not when the dialog opened.
TEST_F(ResetDialogTest, YesResetsTheLevelShownAtThatMomentAfterTheScreenMovedOn) {
  openDialog();
  // Two steps, from easy through medium to hard, so the level shown at the yes differs from the
  // one the dialog was opened over.
  clickArrow(screen.sRight);
  clickArrow(screen.sRight);
  ASSERT_TRUE(screen.pTrudny->visible()) << "the score screen takes clicks while the dialog is open";
  clickInDialog(dialog.tak);
  EXPECT_EQ(table(3), kDefaults);
  EXPECT_EQ(table(1), tableWith("Ala", "40"));
  EXPECT_EQ(table(2), tableWith("Ola", "40"));
}

TEST_F(ResetDialogTest, NoClosesTheDialogAndWritesNothing) {
  // Taken after SetUp has written the tables. Comparing the whole hive also catches a write
  // outside the score tables.
  const std::string before = testing_registry::hiveState(sys::Hive::CurrentUser);
  openDialog();
  clickInDialog(dialog.Nie);
  EXPECT_FALSE(dialog.visible());
  EXPECT_EQ(testing_registry::hiveState(sys::Hive::CurrentUser), before);
  EXPECT_EQ(screen.lKsywa[0]->caption(), "Ala");
  EXPECT_TRUE(dialog.Nie->idle().visible());
  EXPECT_FALSE(dialog.Nie->pressed().visible());
}

// Without a window manager the keyboard goes nowhere when the window that had
// it hides: closing the dialog, by no or by OK, gives it back to the main window.
TEST_F(ResetDialogTest, ClosingTheDialogGivesTheKeyboardBackToTheMainWindow) {
  for (const bool reset : {false, true}) {
    SCOPED_TRACE(reset ? "OK after a reset" : "no");
    openDialog();
    ASSERT_EQ(h.backend->keyboardWindow(), dialog.windowId()) << "the shown dialog took the keyboard";
    // The focus events a window system would send are posted by hand, so the application takes the
    // dialog for the focused window before it closes.
    h.post(menu, EventType::FocusLost, 0, 0);
    h.post(dialog, EventType::FocusGained, 0, 0);
    h.settle();
    // OK is offered only after a reset, so that round needs the yes first.
    if (reset) clickInDialog(dialog.tak);
    clickInDialog(reset ? dialog.ok : dialog.Nie);
    ASSERT_FALSE(dialog.visible());
    EXPECT_EQ(h.backend->keyboardWindow(), menu.windowId());
    // Hands the focus back in the same way, so the second round starts from the main window like
    // the first.
    h.post(dialog, EventType::FocusLost, 0, 0);
    h.post(menu, EventType::FocusGained, 0, 0);
    h.settle();
  }
}

TEST_F(ResetDialogTest, AClickOnTheMainWindowTakesTheKeyboardBack) {
  openDialog();
  h.post(dialog, EventType::FocusGained, 0, 0);
  h.settle();
  h.click(menu, 20, 300);
  h.settle();
  EXPECT_EQ(h.backend->keyboardWindow(), menu.windowId());
  EXPECT_EQ(h.backend->stacking().back(), dialog.windowId()) << "the modeless dialog stays above";
}

// The dialog asks about the table on the score screen: leaving the screen
// dismisses it, so no later yes resets a table the player no longer sees.
TEST_F(ResetDialogTest, LeavingTheScoreScreenDismissesTheDialogWithoutAReset) {
  const std::string before = testing_registry::hiveState(sys::Hive::CurrentUser);
  openDialog();
  // The back button is a skinned button like the arrows, so the same helper presses it and waits
  // for its tick.
  clickArrow(screen.powrot);
  ASSERT_FALSE(screen.visible());
  EXPECT_FALSE(dialog.visible());
  EXPECT_EQ(testing_registry::hiveState(sys::Hive::CurrentUser), before);
  // A yes pressed at the very moment the screen goes resets nothing either.
  screen.Open();
  openDialog();
  // The click is spelled out because clickInDialog would also run the tick, and the screen has to
  // go between the release and that tick.
  const ui::Point p = centre(dialog.tak->idle());
  h.move(dialog, p.x, p.y);
  h.settle();
  h.press(dialog, centre(dialog.tak->hovered()).x, centre(dialog.tak->hovered()).y);
  h.release(dialog, centre(dialog.tak->hovered()).x, centre(dialog.tak->hovered()).y);
  h.settle();
  menu.hideScreen(toolkit::ScreenHost::Screen::Scores);
  // Longer than the 50 ms interval, so a yes still waiting would have been carried out by now.
  h.app.runFor(60);
  EXPECT_FALSE(dialog.visible());
  EXPECT_EQ(testing_registry::hiveState(sys::Hive::CurrentUser), before);
  EXPECT_EQ(table(1), tableWith("Ala", "40"));
}

TEST_F(ResetDialogTest, OkClosesTheNoticeAndTheNextOpeningAsksAgain) {
  openDialog();
  clickInDialog(dialog.tak);
  clickInDialog(dialog.ok);
  EXPECT_FALSE(dialog.visible());
  // The question is back as soon as the notice closes, before the dialog is opened again.
  EXPECT_EQ(dialog.Label1->caption(), "Jesteś pewny, że chcesz skasować wyniki?"_cp.str());

  openDialog();
  EXPECT_FALSE(dialog.ResetDone);
  EXPECT_EQ(dialog.Label1->caption(), "Jesteś pewny, że chcesz skasować wyniki?"_cp.str());
  EXPECT_TRUE(dialog.tak->idle().visible());
  EXPECT_TRUE(dialog.Nie->idle().visible());
  EXPECT_FALSE(dialog.ok->idle().visible());
}

TEST_F(ResetDialogTest, TheBackgroundRestoresOnlyTheButtonsOnShow) {
  openDialog();
  // A point of the dialog clear of its buttons, used both before and after the reset.
  const ui::Point background{20, 130};
  h.move(dialog, centre(dialog.tak->idle()).x, centre(dialog.tak->idle()).y);
  h.settle();
  EXPECT_TRUE(dialog.tak->hovered().visible());
  EXPECT_EQ(menu.media().Efekty.fileName(), toolkit::kHoverSound);
  h.move(dialog, background.x, background.y);
  h.settle();
  EXPECT_TRUE(dialog.tak->idle().visible());
  EXPECT_FALSE(dialog.tak->hovered().visible());
  EXPECT_FALSE(dialog.ok->idle().visible()) << "OK stays away while the dialog asks";

  // After the yes the set on offer changes from yes and no to OK, and leaving a button must bring
  // back the idle looks of that set alone.
  clickInDialog(dialog.tak);
  h.move(dialog, centre(dialog.ok->idle()).x, centre(dialog.ok->idle()).y);
  h.settle();
  EXPECT_TRUE(dialog.ok->hovered().visible());
  h.move(dialog, background.x, background.y);
  h.settle();
  EXPECT_TRUE(dialog.ok->idle().visible());
  EXPECT_FALSE(dialog.tak->idle().visible()) << "yes and no stay away after the reset";
  EXPECT_FALSE(dialog.Nie->idle().visible());
}

TEST_F(ResetDialogTest, AReleasePlaysTheClickAndTheActionWaitsForTheTick) {
  openDialog();
  const ui::Point idle = centre(dialog.Nie->idle());
  h.move(dialog, idle.x, idle.y);
  h.settle();
  const ui::Point p = centre(dialog.Nie->hovered());
  h.press(dialog, p.x, p.y);
  h.release(dialog, p.x, p.y);
  h.settle();
  EXPECT_EQ(menu.media().Efekty.fileName(), toolkit::kClickSound);
  // 40 ms is short of the 50 ms interval, so the dialog is still open; the next 20 make 60 and
  // take it past the tick.
  h.app.runFor(40);
  EXPECT_TRUE(dialog.visible());
  h.app.runFor(20);
  EXPECT_FALSE(dialog.visible());
}

TEST_F(ResetDialogTest, HoveringTheResetTextAndLeavingOpensNothing) {
  const ui::Point text = centre(*screen.Del_Scr);
  h.move(menu, text.x, text.y);
  h.settle();
  EXPECT_EQ(screen.Del_Scr->font().color, gfx::colors::yellow);
  const ui::Point background = centre(*screen.tlo);
  h.move(menu, 20, background.y + 150);
  h.settle();
  EXPECT_EQ(screen.Del_Scr->font().color, gfx::colors::white);
  // Two timer intervals, enough for an action wrongly started by the hovering to show itself.
  h.app.runFor(100);
  EXPECT_FALSE(dialog.visible());
}

}  // namespace
