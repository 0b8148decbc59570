/*
 * Plays the easy level through simulated pointer and key input, opens the question that its leave
 * button brings up, and checks the three answers: cancel resumes the word, yes leads to the name
 * entry, no goes back to the level selection. Where a result might be recorded, the easy score
 * table is read before or after the answer and compared. A last test drives the name field by
 * itself, without the question.
 */
#include <gtest/gtest.h>

#include "game/scores/score_store.h"
#include "game_fixture.h"

namespace {

// The references are bound while the fixture is built, so the menu and these forms must exist
// before SetUp runs.
struct QuestionAndNameTest : GameTest {
  gameplay::TfLevel& easy = *menu.fLatwy1;
  gameplay::TfPpytanko& question = *menu.fLatwy1->fPpytanko;
  scores::TfWygrana& entry = *menu.fLatwy1->fWygrana1;

  // The default tables come before the game starts, because the tests read them back; one expects
  // 1 point in the sixth row.
  void SetUp() override {
    GameTest::SetUp();
    scores::ScoreStore().CreateDefaultTablesIfMissing();
    start(easy, "PALEC");
  }
  // The hovered picture's origin is read after the pointer has moved onto the idle one, and press
  // and release then aim at the hovered picture's own centre.
  void clickOn(const toolkit::SkinnedButton* button) {
    const ui::Image& idle = button->idle();
    const ui::Image& hovered = button->hovered();
    ui::Point o = idle.formOrigin();
    h.move(menu, o.x + idle.width() / 2, o.y + idle.height() / 2);
    o = hovered.formOrigin();
    h.press(menu, o.x + hovered.width() / 2, o.y + hovered.height() / 2);
    h.release(menu, o.x + hovered.width() / 2, o.y + hovered.height() / 2);
    h.app.runFor(50);
  }
  void openQuestion() {
    clickOn(easy.powrot);
    ASSERT_TRUE(question.visible());
    // The pointer crosses the question's background on its way to an answer.
    const ui::Point o = question.formOrigin();
    h.move(menu, o.x + 5, o.y + 5);
  }
  scores::ScoreTable easyTable() { return scores::ScoreStore().ReadTable(scores::kLevelKeys[0]); }
};

// The a fills the second box and scores 1, the b is a miss; boxes, miss count, stage and points
// must all outlast the cancel.
TEST_F(QuestionAndNameTest, CancelReturnsToTheSameWord) {
  type("a");
  type("b");
  openQuestion();
  clickOn(question.anuluj);
  EXPECT_FALSE(question.visible());
  EXPECT_EQ(boxes(easy), "PA__C");
  EXPECT_EQ(easy.engine().misses(), 1u);
  EXPECT_TRUE(showsStage(easy, 1));
  EXPECT_EQ(easy.lLPunkt->caption(), "1");
}

TEST_F(QuestionAndNameTest, YesEndsTheGameWithTheLostTitleAndThePointsSoFar) {
  type("a");
  openQuestion();
  clickOn(question.tak);
  EXPECT_FALSE(question.visible());
  EXPECT_TRUE(entry.visible());
  EXPECT_EQ(entry.lpunktos->caption(), "1");
  EXPECT_TRUE(entry.Gratulacje->hasPicture());
  h.app.runFor(500);
  EXPECT_TRUE(entry.visible()) << "the running timer does not act on the answer twice";
}

// A score of 8 beats the sixth row's 1, so the unchanged table is due to the answer, not to a low
// score.
TEST_F(QuestionAndNameTest, NoAbandonsTheGameForTheLevelSelection) {
  const auto before = easyTable();
  ASSERT_EQ(before[5], (scores::ScoreEntry{"Anonim", "1"}));
  type("a"), type("l"), type("e");  // 8 points: enough for the table
  openQuestion();
  clickOn(question.nie);
  EXPECT_FALSE(easy.visible());
  EXPECT_FALSE(entry.visible());
  EXPECT_TRUE(menu.fPoziom1->visible());
  EXPECT_EQ(easyTable(), before) << "no records nothing";
  start(easy, "WANNA");
  EXPECT_EQ(easy.lLPunkt->caption(), "0");
  EXPECT_EQ(easy.lLPoziom->caption(), "1");
}

TEST_F(QuestionAndNameTest, EnterWithANameEntersTheResultAndShowsTheMenu) {
  type("a"), type("l"), type("e");  // 3 + 5 points
  openQuestion();
  clickOn(question.tak);
  ASSERT_TRUE(entry.visible());
  const std::string points = entry.lpunktos->caption();
  EXPECT_EQ(points, "8");
  // The player clicks into the field, types a name and releases Enter.
  const ui::Point o = entry.eWpis->formOrigin();
  h.click(menu, o.x + 5, o.y + 5);
  type("Żaneta");
  h.key(menu, backend::EventType::KeyUp, 13);
  h.settle();
  EXPECT_FALSE(entry.visible());
  EXPECT_FALSE(easy.visible());
  const auto table = easyTable();
  EXPECT_EQ(table[0].name, "Żaneta"_cp.str());
  EXPECT_EQ(table[0].points, points);
}

// Escape (27) is tried with a name typed, Enter (13) with the field empty.
TEST_F(QuestionAndNameTest, EscapeOrAnEmptyNameLeavesWithoutEnteringAnything) {
  const auto before = easyTable();
  for (int key : {27, 13}) {
    start(easy, "PALEC");
    openQuestion();
    clickOn(question.tak);
    ASSERT_TRUE(entry.visible());
    const ui::Point o = entry.eWpis->formOrigin();
    h.click(menu, o.x + 5, o.y + 5);
    if (key == 27) type("Ola");
    h.key(menu, backend::EventType::KeyUp, key);
    h.settle();
    EXPECT_FALSE(entry.visible());
    EXPECT_FALSE(easy.visible());
    EXPECT_EQ(easyTable(), before);
    // Both passes use the same form, so "Ola" must not linger into the Enter pass.
    entry.eWpis->setText("");
  }
}

TEST_F(QuestionAndNameTest, TheNameFieldEditsLikeADesktopField) {
  entry.setAlign(ui::Align::Client);
  entry.show();
  auto* field = dynamic_cast<ui::Edit*>(entry.find("eWpis"));
  ASSERT_NE(field, nullptr);
  const ui::Point o = field->formOrigin();
  h.click(menu, o.x + 5, o.y + 5);
  type("Żanetta");
  // Two Lefts put the caret between the two t's, Backspace removes the first (Żaneta), then Home
  // and Delete remove the Ż, leaving "aneta" with the caret in front.
  for (int k : {ui::key::Left, ui::key::Left, ui::key::Backspace, ui::key::Home, ui::key::Delete})
    h.key(menu, backend::EventType::KeyDown, k);
  h.settle();
  EXPECT_EQ(field->text(), "aneta"_cp.str());
  type("Ż");
  EXPECT_EQ(field->text(), "Żaneta"_cp.str());
  EXPECT_TRUE(entry.visible()) << "editing keys do not confirm";
}

}  // namespace
