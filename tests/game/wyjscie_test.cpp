/*
 * Drives the exit question through the game's own event loop, with the main menu beside it and a
 * private copy of the pictures folder beneath it. Posted mouse events change which of a button's
 * three pictures shows, and a later timer tick acts on the pressed one, so each test settles or
 * runs the loop before it checks. The loading tests compare folder listings and picture slots by
 * index. The modal tests feed their input from the backend's idle hook, because the call that
 * opens the question returns only once it has closed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>

#include "game/shell/wyjscie.h"
#include "game_fixture.h"

namespace {

namespace fs = std::filesystem;
using backend::EventType;

// Folds byte by byte. The lambda takes unsigned char because std::tolower is undefined for
// negative values, which a plain char can hold for a non-ASCII byte.
std::string lower(std::string s) {
  std::ranges::transform(s, s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The exit window's pictures as the installation stores them, in loading order.
struct StoredPicture {
  const char* stored;
  // The name a failure message uses for the picture; no file may be left under it in the folder.
  const char* working;
  gfx::Size size;
};
// The order is part of the data: a row's index is also the number of pictures loaded before it,
// and the tests pair rows with picturesInLoadingOrder by that index. The ACTIV and CLICK rows of a
// button share one size, so a size check can't tell those two apart.
const StoredPicture kStored[] = {
    {"tak DEACTIV.dje", "tak DEACTIV.bmp", {49, 26}}, {"tak ACTIV.dje", "tak ACTIV.bmp", {52, 26}},
    {"tak CLICK.dje", "tak CLICK.bmp", {52, 26}},     {"nie DEACTIV.dje", "nie DEACTIV.bmp", {59, 28}},
    {"nie ACTIV.dje", "nie ACTIV.bmp", {62, 28}},     {"nie CLICK.dje", "nie CLICK.bmp", {62, 28}},
    {"Wyjscie.djs", "Wyjscie.jpg", {342, 117}},
};

// The installation's pictures folder in the test's private working folder.
const fs::path kImages = fs::path("DATA") / "images";

// The names in the pictures folder, letter case folded.
std::set<std::string> namesOnDisk() {
  std::set<std::string> out;
  for (const auto& e : fs::directory_iterator(kImages)) out.insert(lower(e.path().filename().string()));
  return out;
}

// Must keep the order of kStored, or sizes and failures are checked against the wrong picture.
std::array<ui::Image*, 7> picturesInLoadingOrder(shell::TWyjsciok& w) {
  return {&w.tak->idle(), &w.tak->hovered(), &w.tak->pressed(), &w.Nie->idle(), &w.Nie->hovered(), &w.Nie->pressed(),
          w.tlo};
}

// The main window and the exit question, made as the program entry makes them,
// in a private copy of the installation.
struct ExitTest : GameTest {
  // A member initialiser, so the window is made while the fixture is constructed, after the
  // GameTest base that holds h and menu, and before SetUp links it to the menu.
  shell::TWyjsciok& exit = h.app.createForm<shell::TWyjsciok>(menu);

  void SetUp() override {
    GameTest::SetUp();
    menu.Wyjsciok = &exit;
    // With effects on, the last sound asked for can be read back from Efekty, which the answer
    // test relies on.
    menu.media().EffectsOn = true;
  }
  // Only posts the event, to the exit window at the middle of the control; nothing reacts until
  // the loop runs, so callers follow with settle.
  void at(EventType type, const ui::Control& c) {
    const ui::Point p = centre(c);
    h.post(exit, type, p.x, p.y);
  }
  // Hover, press and release, as a player clicks a button.
  void click(const toolkit::SkinnedButton& b) {
    at(EventType::MouseMove, b.idle());
    // The move has to be handled before the press, since the hovered picture that is pressed next
    // appears only in response to it.
    h.settle();
    at(EventType::MouseDown, b.hovered());
    at(EventType::MouseUp, b.hovered());
    h.settle();
  }
};

TEST_F(ExitTest, LoadsItsPicturesAndLeavesEveryFileUnderItsStoredName) {
  EXPECT_TRUE(h.backend->messages().empty());
  const std::set<std::string> names = namesOnDisk();
  const auto pictures = picturesInLoadingOrder(exit);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const StoredPicture& p = kStored[i];
    SCOPED_TRACE(p.stored);
    EXPECT_TRUE(names.contains(lower(p.stored)));
    EXPECT_FALSE(names.contains(lower(p.working)));
    ASSERT_TRUE(pictures[i]->hasPicture());
    EXPECT_EQ(pictures[i]->picture()->size(), p.size);
  }
  // The buttons take their pictures' sizes.
  EXPECT_EQ(exit.Nie->hovered().bounds().size(), (gfx::Size{62, 28}));
}

// No box may open while the windows are being made: the failure is noted
// for the loading window, which reports it with its own.
TEST_F(ExitTest, AFileThatCannotBeReadIsNotedForTheLoadingAndNoFileKeepsItsWorkingName) {
  enum class Damage { NotAPicture, Missing, OtherLetterCase };
  const struct {
    const char* file;
    Damage damage;
    // Also the index in kStored of the picture that fails: 1 for a missing "tak ACTIV.dje", as
    // only "tak DEACTIV.dje" loads before it. 7 means that all load.
    int picturesLoaded;  // in loading order, up to the one that fails
  } cases[] = {
      {"tak DEACTIV.dje", Damage::NotAPicture, 0},
      {"nie DEACTIV.dje", Damage::NotAPicture, 3},
      {"tak ACTIV.dje", Damage::Missing, 1},
      {"Wyjscie.djs", Damage::Missing, 6},
      {"Wyjscie.djs", Damage::OtherLetterCase, 7},
      {"nie CLICK.dje", Damage::OtherLetterCase, 7},
  };
  // Stays in the same folder, so it appears in the listings both before and after loading and
  // cancels out.
  const fs::path kept = kImages / "kept aside";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const fs::path file = kImages / c.file;
    fs::rename(file, kept);
    switch (c.damage) {
      // The temporary stream closes at the end of this statement, so the text is on disk before
      // the window tries to load it.
      case Damage::NotAPicture: std::ofstream(file) << "not a picture"; break;
      case Damage::Missing: break;
      // The file exists only under its lower-case name here, and the expected count of 7 means it
      // must still be found.
      case Damage::OtherLetterCase: fs::copy_file(kept, kImages / lower(c.file)); break;
    }
    // Taken after the damage and before loading, so any file that loading adds, drops or leaves
    // renamed shows as a difference.
    std::set<std::string> expected = namesOnDisk();
    h.backend->clearMessages();
    // The menu and backend serve all the cases, so an earlier case's failure would otherwise be
    // counted again.
    menu.CreationFailures.clear();

    auto& again = h.app.createForm<shell::TWyjsciok>(menu);

    EXPECT_TRUE(h.backend->messages().empty());
    if (c.picturesLoaded < 7) {
      const std::string working = kStored[c.picturesLoaded].working;
      ASSERT_EQ(menu.CreationFailures.size(), 1u);
      EXPECT_NE(menu.CreationFailures[0].find(working), std::string::npos) << menu.CreationFailures[0];
    } else {
      EXPECT_TRUE(menu.CreationFailures.empty());
    }
    EXPECT_EQ(namesOnDisk(), expected);
    const auto pictures = picturesInLoadingOrder(again);
    // Loading stops at the first failure: with 3 loaded, slots 0 to 2 hold pictures and 3 to 6
    // stay empty.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(pictures[i]->hasPicture(), i < c.picturesLoaded) << pictures[i]->name();
    EXPECT_EQ(h.app.screen().cursor(), 5);

    for (const auto& e : fs::directory_iterator(kImages))
      if (lower(e.path().filename().string()) == lower(c.file)) fs::remove(e.path());
    fs::rename(kept, file);
  }
}

struct Answer {
  bool yes;
  bool backgroundMove;  // between the release and the tick
};
// GoogleTest finds this by its name and uses it to print the parameter of a failing case.
void PrintTo(const Answer& c, std::ostream* os) {
  *os << (c.yes ? "Tak" : "Nie") << (c.backgroundMove ? " after a background move" : "");
}

// Each case needs a program of its own: yes ends it.
struct ExitAnswerTest : ExitTest, testing::WithParamInterface<Answer> {};

TEST_P(ExitAnswerTest, TakesEffectOnTheTickEvenAfterABackgroundMove) {
  const Answer c = GetParam();
  toolkit::SkinnedButton& answer = c.yes ? *exit.tak : *exit.Nie;
  exit.show();

  click(answer);
  EXPECT_TRUE(answer.pressed().visible());
  EXPECT_FALSE(answer.hovered().visible());
  // The last sound asked for: yes plays no click, no does.
  EXPECT_EQ(menu.media().Efekty.fileName(), c.yes ? toolkit::kHoverSound : toolkit::kClickSound);
  if (c.backgroundMove) {
    // Leaving for the background resets hovering on both buttons but must not take back the answer
    // already given.
    at(EventType::MouseMove, *exit.tlo);
    h.settle();
    EXPECT_TRUE(exit.tak->idle().visible());
    EXPECT_TRUE(exit.Nie->idle().visible());
    EXPECT_TRUE(answer.pressed().visible()) << "the pending answer stays";
  }

  // The tick must come after the first 40 and within the next 20, so the checks on either side
  // bracket it.
  h.app.runFor(40);
  EXPECT_TRUE(exit.visible()) << "the answer waits for the tick";
  EXPECT_TRUE(answer.pressed().visible());
  EXPECT_FALSE(h.app.terminated());
  h.app.runFor(20);
  EXPECT_EQ(h.app.terminated(), c.yes);
  EXPECT_EQ(exit.visible(), c.yes) << "no closes the question";
  EXPECT_FALSE(answer.pressed().visible());
  EXPECT_TRUE(answer.idle().visible());
  EXPECT_FALSE(exit.Timer1.enabled());
}

INSTANTIATE_TEST_SUITE_P(YesAndNo, ExitAnswerTest,
                         testing::Values(Answer{true, false}, Answer{true, true}, Answer{false, false},
                                         Answer{false, true}),
                         [](const testing::TestParamInfo<Answer>& i) {
                           // Test names may hold only letters, digits and underscores, so the
                           // spaced text of PrintTo can't serve here.
                           return std::string(i.param.yes ? "Tak" : "Nie") +
                                  (i.param.backgroundMove ? "AfterBackgroundMove" : "");
                         });

TEST_F(ExitTest, YesInTheMenusModalQuestionEndsTheProgram) {
  int step = 0;
  // Called from inside the modal loop, one step a call. Calls before the window shows are ignored,
  // so step 0 is the first with the question open.
  h.backend->onIdle = [&] {
    if (!exit.visible()) return;
    switch (step++) {
      case 0: at(EventType::MouseMove, exit.tak->idle()); break;
      case 1:
        at(EventType::MouseDown, exit.tak->hovered());
        at(EventType::MouseUp, exit.tak->hovered());
        break;
      default:
        if (step > 1000) exit.hide();  // the answer never came: end the modal loop, fail below
        break;
    }
  };
  // Puts the menu in the state a click on its exit button leaves, then calls the tick handler
  // directly; the call blocks until the question closes.
  menu.wyjscie->pressed().show();
  menu.Timer1Timer();
  // The hook refers to the local step, so it must be gone before the test returns.
  h.backend->onIdle = nullptr;
  EXPECT_TRUE(h.app.terminated());
}

TEST_F(ExitTest, WhileTheQuestionIsOpenTheMenuTakesNoInput) {
  // Input is sent to the menu window itself, at the middle of a button that would react if the
  // question weren't open.
  const ui::Point newGame = centre(menu.nowa_gra->idle());
  int step = 0;
  h.backend->onIdle = [&] {
    if (!exit.visible()) return;
    switch (step++) {
      case 0:
        h.move(menu, newGame.x, newGame.y);
        h.click(menu, newGame.x, newGame.y);
        break;
      case 1:
        // The menu's own tick still runs (the timer is armed while the question is open).
        h.app.runFor(200);
        break;
      default: exit.hide(); break;
    }
  };
  menu.wyjscie->pressed().show();
  menu.Timer1Timer();
  h.backend->onIdle = nullptr;
  EXPECT_FALSE(menu.fPoziom1->visible()) << "the level selection opened behind the question";
  EXPECT_FALSE(menu.nowa_gra->hovered().visible());
  EXPECT_FALSE(menu.nowa_gra->pressed().visible());
}

TEST_F(ExitTest, HoveringOneAnswerLeavesTheOtherHovered) {
  exit.show();
  at(EventType::MouseMove, exit.tak->idle());
  // Moving straight from one button to the other doesn't reset the first; only a move over the
  // background does, and it resets both.
  at(EventType::MouseMove, exit.Nie->idle());
  h.settle();
  EXPECT_TRUE(exit.tak->hovered().visible());
  EXPECT_TRUE(exit.Nie->hovered().visible());
  at(EventType::MouseMove, *exit.tlo);
  h.settle();
  for (const toolkit::SkinnedButton* b : {exit.tak, exit.Nie}) {
    EXPECT_TRUE(b->idle().visible()) << b->idle().name();
    EXPECT_FALSE(b->hovered().visible()) << b->idle().name();
  }
}

}  // namespace
