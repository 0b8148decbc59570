// The name entry at the end of a game, as the player reaches it on each level:
// the OK button acts on its deferred tick and a move over the background
// before it cancels, the name stays for the next game, Escape leaves without
// entering anything, and a result that cannot be entered keeps the overlay.
#include <gtest/gtest.h>

#include <array>

#include "game/scores/score_store.h"
#include "game_fixture.h"
#include "platform/sys/registry.h"

namespace {

struct NameEntryTest : GameTest {
  void SetUp() override {
    GameTest::SetUp();
    scores::ScoreStore().CreateDefaultTablesIfMissing();
  }
  static std::array<gameplay::TfLevel*, 3> levels(shell::TfMenu& m) { return {m.fLatwy1, m.fSredni1, m.fTrudny1}; }

  // Starts a game on the level and ends it through the leave-game question.
  scores::TfWygrana& endAGame(gameplay::TfLevel& level) {
    level.StartGame();
    return endTheGame(level);
  }
  scores::TfWygrana& endTheGame(gameplay::TfLevel& level) {
    clickButton(*level.powrot);
    const ui::Point o = level.fPpytanko->formOrigin();
    h.move(menu, o.x + 5, o.y + 5);
    clickButton(*level.fPpytanko->tak);
    EXPECT_TRUE(level.fWygrana1->visible());
    return *level.fWygrana1;
  }
  void typeName(scores::TfWygrana& entry, const std::string& utf8) {
    const ui::Point o = entry.eWpis->formOrigin();
    h.click(menu, o.x + 5, o.y + 5);
    h.settle();
    entry.eWpis->setText("");
    type(utf8);
  }
  void releaseKey(int key) {
    h.key(menu, backend::EventType::KeyUp, key);
    h.settle();
  }
  static scores::ScoreTable table(int level) { return scores::ScoreStore().ReadTable(scores::kLevelKeys[level - 1]); }
};

TEST_F(NameEntryTest, OkEntersTheNameOnItsDeferredTick) {
  gameplay::TfLevel& easy = *menu.fLatwy1;
  start(easy, "PALEC");
  type("a"), type("l"), type("e");  // 8 points: the first place
  scores::TfWygrana& entry = endTheGame(easy);
  typeName(entry, "Ola");
  pressAndRelease(*entry.ok);
  EXPECT_TRUE(entry.visible()) << "no button acts inside a mouse handler";
  EXPECT_TRUE(entry.ok->pressed().visible());
  EXPECT_EQ(table(1)[0].name, "Anonim");
  h.app.runFor(100);
  EXPECT_FALSE(entry.visible());
  EXPECT_FALSE(easy.visible());
  EXPECT_FALSE(entry.ok->pressed().visible());
  EXPECT_EQ(table(1)[0], (scores::ScoreEntry{"Ola", "8"}));
}

TEST_F(NameEntryTest, OkThenAMoveOverTheBackgroundCancels) {
  scores::TfWygrana& entry = endAGame(*menu.fLatwy1);
  typeName(entry, "Ola");
  const auto before = table(1);
  pressAndRelease(*entry.ok);
  const ui::Point o = entry.formOrigin();
  h.move(menu, o.x + 5, o.y + 5);
  h.settle();
  h.app.runFor(100);
  EXPECT_TRUE(entry.visible());
  EXPECT_TRUE(entry.ok->idle().visible());
  EXPECT_EQ(table(1), before);
}

TEST_F(NameEntryTest, TheNameStaysForTheNextGameOfTheLevel) {
  scores::TfWygrana& entry = endAGame(*menu.fSredni1);
  typeName(entry, "Żaneta");
  releaseKey(ui::key::Enter);
  ASSERT_FALSE(entry.visible());
  endAGame(*menu.fSredni1);
  EXPECT_EQ(entry.eWpis->text(), "Żaneta"_cp.str());
}

class NameEntryEscape : public NameEntryTest, public testing::WithParamInterface<int> {};

TEST_P(NameEntryEscape, LeavesForTheMenuEnteringNothing) {
  const int level = GetParam();
  gameplay::TfLevel& screen = *levels(menu)[level - 1];
  scores::TfWygrana& entry = endAGame(screen);
  EXPECT_EQ(menu.CurrentLevel, level);
  const std::array before{table(1), table(2), table(3)};
  typeName(entry, "Ola");
  releaseKey(ui::key::Escape);
  EXPECT_FALSE(entry.visible());
  EXPECT_FALSE(screen.visible());
  EXPECT_EQ((std::array{table(1), table(2), table(3)}), before);
}

INSTANTIATE_TEST_SUITE_P(Levels, NameEntryEscape, testing::Values(1, 2, 3));

TEST_F(NameEntryTest, AResultThatCannotBeEnteredKeepsTheOverlay) {
  gameplay::TfLevel& hard = *menu.fTrudny1;
  scores::TfWygrana& entry = endAGame(hard);
  // A points text in the table that is no number stops the insertion.
  const std::string key = "Software\\ZEFT\\2.0\\3";
  sys::Registry registry(sys::Hive::CurrentUser);
  ASSERT_TRUE(registry.keyExists(key));
  registry.writeString(key, "6b", "sześć"_cp);
  typeName(entry, "Ola");
  releaseKey(ui::key::Enter);
  EXPECT_EQ(h.backend->messages().size(), 1u);
  EXPECT_TRUE(entry.visible());
  EXPECT_TRUE(hard.visible());
  releaseKey(ui::key::Escape);
  EXPECT_FALSE(entry.visible()) << "Escape still leaves";
}

}  // namespace
