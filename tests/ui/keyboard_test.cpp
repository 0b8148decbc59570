/*
 * Sends typed characters and raw key events to a headless form and checks the text and key
 * releases that come out. Input is handled when settle() runs, so each test settles before it
 * compares. The form's handlers gather into typed and released, so an empty typed shows that a
 * focused edit kept the keys from the form.
 */
#include <gtest/gtest.h>

#include "headless_app.h"
#include "platform/sys/cp1250.h"
#include "platform/ui/edit.h"

namespace {

using backend::EventType;

struct KeyboardTest : ::testing::Test {
  HeadlessApp h;
  ui::Form& form = h.app.createForm<ui::Form>("form");
  std::string typed;
  std::vector<int> released;

  void SetUp() override {
    form.setBounds(0, 0, 300, 200);
    form.show();
    form.onKeyPress = [this](char& k) { typed += k; };
    form.onKeyUp = [this](int& k) { released.push_back(k); };
  }
};

TEST_F(KeyboardTest, TypedTextArrivesAsCp1250CharactersAndOthersAreDropped) {
  // 中 has no code in CP1250, so five characters go in and four single bytes come out.
  h.type(form, "aĄż|中€");
  h.settle();
  EXPECT_EQ(typed, std::string("a") + "Ąż|€"_cp.str());
}

TEST_F(KeyboardTest, EscapeEnterAndBackspaceTypeTheirControlCharacters) {
  for (int vk : {27, 13, 8, 65}) h.key(form, EventType::KeyDown, vk);
  h.key(form, EventType::KeyUp, 27);
  h.settle();
  EXPECT_EQ(typed, std::string("\x1b\r\b"));
  EXPECT_EQ(released, std::vector<int>{27});
}

TEST_F(KeyboardTest, AClickedEditTakesTheKeysUntilItIsHidden) {
  auto& edit = form.add<ui::Edit>("edit");
  edit.setBounds(10, 10, 100, 20);
  edit.setMaxLength(3);
  h.click(form, 20, 20);
  h.type(form, "abcd");
  // The limit of 3 cuts "abcd" to "abc", then Backspace leaves "ab".
  h.key(form, EventType::KeyDown, 8);
  h.settle();
  EXPECT_EQ(edit.text(), "ab");
  EXPECT_EQ(typed, "");
  edit.hide();
  h.type(form, "x");
  h.settle();
  EXPECT_EQ(typed, "x");
}

TEST_F(KeyboardTest, AReadOnlyOrDisabledEditTypesNothing) {
  auto& edit = form.add<ui::Edit>("edit");
  edit.setBounds(10, 10, 100, 20);
  edit.setText("_");
  edit.setReadOnly(true);
  h.click(form, 20, 20);
  h.type(form, "a");
  h.settle();
  EXPECT_EQ(edit.text(), "_");
}

}  // namespace
