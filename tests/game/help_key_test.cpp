// F1 opens the help page, DATA\Pomoc\index.html, in the desktop's viewer, from
// every window of the game; the screens stay as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/scores/usunwynik.h"
#include "game/shell/autorzy.h"
#include "game/shell/menu.h"
#include "game/shell/wyjscie.h"
#include "loading_fixture.h"

namespace {

using namespace loading_testing;
using backend::EventType;

// Starts the whole game with a document opener that only records the pages it is given, so no real
// viewer starts and each test can count the openings.
struct HelpKey : LoadingTest {
  std::vector<fs::path> opened;
  bool openerWorks = true;

  void SetUp() override {
    // Set before startGame, so it is in place for the whole run. openerWorks is read at each call,
    // so a test can make the opener fail later on.
    h.app.setDocumentOpener([this](const fs::path& page) {
      opened.push_back(page);
      return openerWorks;
    });
    startGame();
    ASSERT_EQ(shownMessages(h), std::vector<std::string>{});
  }
  void pressF1(ui::Form& window) {
    h.key(window, EventType::KeyDown, backend::key::F1);
    h.key(window, EventType::KeyUp, backend::key::F1);
    h.settle();
  }
  // Resolved against the current folder, which is the test's private installation while the
  // fixture lives.
  static fs::path page() { return fs::absolute("DATA/Pomoc/index.html"); }
};

TEST_F(HelpKey, F1InEveryWindowOpensTheHelpPageOnce) {
  std::vector<ui::Form*> windows{&menu(), &forms->fAutorzy, &forms->Wyjsciok, &forms->DelWynik};
  for (ui::Form* window : windows) {
    SCOPED_TRACE(window->name());
    opened.clear();
    window->show();
    h.settle();
    // Taken after the window is shown, so the comparison below measures F1 alone.
    const bool menuShown = menu().visible();
    pressF1(*window);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(fs::equivalent(opened[0], page())) << opened[0];
    EXPECT_TRUE(opened[0].is_absolute());
    EXPECT_EQ(menu().visible(), menuShown) << "the screens stay as they were";
    if (window != &menu()) window->hide();
  }
  EXPECT_EQ(shownMessages(h), std::vector<std::string>{});
}

TEST_F(HelpKey, AHeldF1OpensThePageOnceAndTheScreenNeverSeesIt) {
  int keysSeen = 0;
  menu().onKeyDown = [&](int&, ui::ShiftState) { ++keysSeen; };
  // A held key repeats its press; the release ends it.
  for (int i = 0; i < 5; ++i) h.key(menu(), EventType::KeyDown, backend::key::F1);
  h.key(menu(), EventType::KeyUp, backend::key::F1);
  h.settle();
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_EQ(keysSeen, 0);
  pressF1(menu());
  EXPECT_EQ(opened.size(), 2u) << "the next press opens it again";
  // The viewer takes the keyboard while F1 is down: the release goes to it.
  h.key(menu(), EventType::KeyDown, backend::key::F1);
  // The lost focus must end the held state, as no release arrives here: the presses before and
  // after it count as two, taking the total from 2 to 4. Were the second taken for a repeat, it
  // would stay at 3.
  h.post(menu(), EventType::FocusLost, 0, 0);
  h.post(menu(), EventType::FocusGained, 0, 0);
  h.key(menu(), EventType::KeyDown, backend::key::F1);
  h.settle();
  EXPECT_EQ(opened.size(), 4u) << "a press after the keyboard came back opens it again";
}

TEST_F(HelpKey, AMissingOrUnopenablePageGetsOneMessage) {
  // The missing page comes last because its case deletes the file, which stays gone for the rest
  // of the test.
  struct Case {
    const char* what;
    bool removePage;
    bool openerWorks;
    const char* text;
  } cases[] = {{"no viewer", false, false, "Nie udało się otworzyć strony pomocy"},
               {"missing", true, true, "Nie znaleziono strony pomocy"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h.backend->clearMessages();
    opened.clear();
    if (c.removePage) {
      ASSERT_TRUE(fs::remove("DATA/Pomoc/index.html"));
    }
    openerWorks = c.openerWorks;
    pressF1(menu());
    // With the page missing the opener is not called at all, although it would report success.
    EXPECT_EQ(opened.size(), c.removePage ? 0u : 1u);
    const auto messages = shownMessages(h);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].starts_with(c.text)) << messages[0];
    EXPECT_NE(messages[0].find("index.html"), std::string::npos) << messages[0];
    EXPECT_TRUE(menu().visible());
  }
}

}  // namespace
