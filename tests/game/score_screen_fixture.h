#pragma once
// The score screen over the main window, and score tables written for it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/scores/score_store.h"
#include "game_fixture.h"
#include "platform/sys/registry.h"

// The score tables "Ala1".."Ala6" (easy), "Ola1".. (medium) and "Ela1".. (hard),
// each with 69 down to 64 points, written through the registry; `change`
// then alters any value.
struct ScoreScreenTest : GameTest {
  scores::TfWyniki& screen = *menu.fWyniki1;

  static void writeTables(const std::function<void(sys::RegistryHive&)>& change = {}) {
    const char* names[] = {"Ala", "Ola", "Ela"};
    sys::Registry(sys::Hive::CurrentUser).update([&](sys::RegistryHive& hive) {
      for (int level = 1; level <= 3; ++level) {
        auto key = hive.openKey(levelKey(level), true);
        for (int place = 1; place <= 6; ++place) {
          key->writeString(std::to_string(place) + "a", names[level - 1] + std::to_string(place));
          key->writeString(std::to_string(place) + "b", std::to_string(70 - place));
        }
      }
      if (change) change(hive);
    });
  }
  static std::string levelKey(int level) { return "Software\\ZEFT\\2.0\\" + std::to_string(level); }
  void clickRightArrow() {
    const ui::Point o = screen.sRight->idle().formOrigin();
    h.move(menu, o.x + 5, o.y + 5);
    h.settle();
    h.press(menu, o.x + 5, o.y + 5);
    h.release(menu, o.x + 5, o.y + 5);
    h.settle();
  }
  // The pointer onto the background, where the arrows on offer show.
  void moveOntoTheBackground() {
    const ui::Point o = screen.formOrigin();
    h.move(menu, o.x + 4, o.y + 4);
    h.settle();
  }
  // The rows of the level shown by writeTables.
  void expectRowsOf(int level) {
    const char* names[] = {"Ala", "Ola", "Ela"};
    for (int place = 1; place <= 6; ++place) {
      EXPECT_EQ(screen.lKsywa[place - 1]->caption(), names[level - 1] + std::to_string(place)) << "place " << place;
      EXPECT_EQ(screen.lPunkt[place - 1]->caption(), std::to_string(70 - place)) << "place " << place;
    }
  }
  // The player can still open the screen, see what is there and reset the
  // table, with place 1 showing `firstName`.
  void expectOpensWithWhatCouldBeRead(const std::string& firstName) {
    for (ui::Label* l : screen.lKsywa) l->setCaption("");
    menu.wyniki->pressed().show();
    EXPECT_ANY_THROW(menu.Timer1Timer()) << "the failure goes to the message box";
    EXPECT_TRUE(screen.visible());
    EXPECT_TRUE(screen.pLatwy->visible());
    EXPECT_TRUE(screen.Del_Scr->visible());
    EXPECT_EQ(screen.lKsywa[0]->caption(), firstName);
    EXPECT_FALSE(menu.wyniki->pressed().visible());
  }
};

