// Push buttons and check boxes: the mouse, Space, Enter, default and cancel roles.
#include "controls_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/edit.h"

namespace {

using ui::key::Enter;
using ui::key::Escape;
using ui::key::Space;
using ui::key::Tab;

// One form with an edit, two buttons and a check box, and a click counter for each of the last
// three. A test compares the counters to see both that the right control clicked and that its
// neighbours did not.
struct ButtonTest : ControlsTest {
  ui::Edit& edit = form.add<ui::Edit>("Edit1");
  ui::Button& ok = form.add<ui::Button>("Ok");
  ui::Button& cancel = form.add<ui::Button>("Cancel");
  ui::CheckBox& box = form.add<ui::CheckBox>("Box");
  int okClicks = 0, cancelClicks = 0, boxClicks = 0;

  // The handlers are bound and the bounds set before show(), so the form first appears complete.
  // No button is default or cancel yet; a test that needs those roles sets them itself.
  ButtonTest() {
    edit.setBounds(10, 10, 120, 21);
    ok.setBounds(10, 50, 75, 25);
    ok.setCaption("OK");
    cancel.setBounds(100, 50, 75, 25);
    cancel.setCaption("Anuluj");
    box.setBounds(10, 90, 150, 17);
    box.setCaption("Tick");
    ok.onClick = [this] { ++okClicks; };
    cancel.onClick = [this] { ++cancelClicks; };
    box.onClick = [this] { ++boxClicks; };
    show();
  }
};

TEST_F(ButtonTest, AReleaseInsideClicksAndLooksPushedOnlyWhileInside) {
  moveTo(ok, 10, 10);
  press(ok, 10, 10);
  EXPECT_TRUE(ok.down());
  EXPECT_TRUE(ok.focused()) << "a click takes the focus";
  // The button is 75 wide, so x = 200 is well outside. It still follows the pointer, because the
  // press began on it.
  moveTo(ok, 200, 10);
  EXPECT_FALSE(ok.down()) << "dragged out, the button pops up";
  moveTo(ok, 20, 10);
  EXPECT_TRUE(ok.down()) << "and goes in again when the pointer comes back";
  release(ok, 20, 10);
  EXPECT_FALSE(ok.down());
  // Going out and coming back cost nothing: one press and one release make a single click.
  EXPECT_EQ(okClicks, 1);
}

TEST_F(ButtonTest, AReleaseOutsideDoesNotClick) {
  moveTo(ok, 10, 10);
  // The click is decided by where the button is let go, so a press inside alone must not count.
  press(ok, 10, 10);
  moveTo(ok, 200, 10);
  release(ok, 200, 10);
  EXPECT_EQ(okClicks, 0);
  EXPECT_EQ(cancelClicks, 0) << "nor does the button it was let go over";
}

TEST_F(ButtonTest, SpaceClicksWhenLetGoAndEnterAtOnce) {
  ok.setFocus();
  h.settle();
  // Down and up are posted apart, because the state in between is what this test looks at.
  postKey(backend::EventType::KeyDown, Space, {});
  h.settle();
  EXPECT_TRUE(ok.down());
  EXPECT_EQ(okClicks, 0) << "Space clicks on release";
  postKey(backend::EventType::KeyUp, Space, {});
  h.settle();
  EXPECT_EQ(okClicks, 1);
  key(Enter);
  // Enter adds its own click to the one from Space, hence 2.
  EXPECT_EQ(okClicks, 2);
}

TEST_F(ButtonTest, SpaceLetGoAfterTheFocusMovedOnDoesNotClick) {
  ok.setFocus();
  postKey(backend::EventType::KeyDown, Space, {});
  h.settle();
  // Tab moves the focus while Space is still down, so the release reaches a control that never saw
  // the press. Neither the button left behind nor the newly focused one may click.
  key(Tab);
  postKey(backend::EventType::KeyUp, Space, {});
  h.settle();
  EXPECT_EQ(okClicks, 0);
  EXPECT_EQ(cancelClicks, 0);
}

TEST_F(ButtonTest, EnterAndEscapeReachTheDefaultAndCancelButtonsFromAnEdit) {
  ok.setDefault(true);
  cancel.setCancel(true);
  EXPECT_TRUE(ok.isDefault());
  EXPECT_TRUE(cancel.isCancel());
  // With the focus in the edit no button is focused, so Enter and Escape can only find their
  // buttons through the roles.
  edit.setFocus();
  key(Enter);
  EXPECT_EQ(okClicks, 1);
  key(Escape);
  EXPECT_EQ(cancelClicks, 1);
}

TEST_F(ButtonTest, EnterOnAFocusedButtonClicksThatButtonNotTheDefault) {
  ok.setDefault(true);
  // The focused button goes before the default one, even when it carries the cancel caption.
  cancel.setFocus();
  key(Enter);
  EXPECT_EQ(cancelClicks, 1);
  EXPECT_EQ(okClicks, 0);
}

TEST_F(ButtonTest, TheDefaultButtonWearsABlackOutlineUnlessAnotherButtonHasTheFocus) {
  ok.setDefault(true);
  edit.setFocus();
  // The corner pixel tells the two states apart: black when the button wears the outline, the
  // highlight colour of the raised edge when it does not.
  EXPECT_EQ(pixel(ok, 0, 0), gfx::colors::black);
  EXPECT_EQ(pixel(cancel, 0, 0), ui::classic::highlight);
  cancel.setFocus();
  EXPECT_EQ(pixel(cancel, 0, 0), gfx::colors::black) << "the focused button takes the outline";
  EXPECT_EQ(pixel(ok, 0, 0), ui::classic::highlight);
}

TEST_F(ButtonTest, TheFocusedButtonShowsADottedRectangle) {
  edit.setFocus();
  // Counted with the focus elsewhere, so black that is there anyway drops out of the difference.
  // The ring has 2 * 67 + 2 * 15 = 164 pixels, of which every other one is 82, well above the 60
  // asked for.
  const int before = count(ok, gfx::colors::black);
  ok.setFocus();
  // Every other pixel of the 67 x 17 ring inside the edge, plus the outline.
  EXPECT_GT(count(ok, gfx::colors::black), before + 60);
}

TEST_F(ButtonTest, ADisabledButtonTakesNoClickNorFocus) {
  ok.setEnabled(false);
  // The same point clicks an enabled button, so only the disabled state can stop it here.
  click(ok, 10, 10);
  EXPECT_EQ(okClicks, 0);
  EXPECT_FALSE(ok.focused());
}

TEST_F(ButtonTest, ModalResultClosesAModalForm) {
  auto& dialog = h.app.createForm<ui::Form>("Dialog", ui::FormStyle::Standard);
  dialog.setBounds(0, 0, 200, 100);
  auto& yes = dialog.add<ui::Button>("Yes");
  yes.setBounds(10, 10, 75, 25);
  // There is no onClick on this button; the modal result alone has to close the form.
  yes.setModalResult(ui::ModalResult::Yes);
  // showModal does not return until the form closes, so the key has to be posted from inside its
  // loop. The idle hook is the way in, and the event names the dialog's window, not the main
  // form's.
  h.backend->onIdle = [this, &dialog] {
    backend::Event e;
    e.type = backend::EventType::KeyDown, e.window = dialog.windowId(), e.key = Enter;
    h.backend->post(e);
  };
  EXPECT_EQ(h.app.showModal(dialog), ui::ModalResult::Yes) << "the focused first button took Enter";
  // The hook refers to the dialog and to this test, so it is taken off before either can go away.
  h.backend->onIdle = nullptr;
  EXPECT_FALSE(dialog.visible());
}

TEST_F(ButtonTest, CheckBoxTogglesByClickAndSpaceAndTellsOnClick) {
  click(box, 5, 8);
  EXPECT_TRUE(box.checked());
  EXPECT_EQ(boxClicks, 1);
  // x = 60 is past the square but inside the 150 pixels of the control, on its caption.
  click(box, 60, 8);
  EXPECT_FALSE(box.checked()) << "the caption is part of the box";
  // Nothing sets the focus here: the clicks above have to have given it to the box.
  key(Space);
  EXPECT_TRUE(box.checked());
  EXPECT_EQ(boxClicks, 3);
}

TEST_F(ButtonTest, CheckBoxTakesNoEnterAndTheProgramSetsItSilently) {
  ok.setDefault(true);
  box.setFocus();
  key(Enter);
  EXPECT_FALSE(box.checked());
  EXPECT_EQ(okClicks, 1) << "Enter belongs to the default button";
  // Setting the state from code changes it without calling onClick, so the counter stays at 0.
  box.setChecked(true);
  EXPECT_TRUE(box.checked());
  EXPECT_EQ(boxClicks, 0);
}

TEST_F(ButtonTest, CheckBoxDrawsItsTickInTheWhiteWell) {
  // The control may hold other black pixels, so only the increase is measured: 7 columns of 3
  // pixels are 21.
  const int blackBefore = count(box, gfx::colors::black);
  box.setChecked(true);
  EXPECT_EQ(pixel(box, 3, 5), ui::classic::window) << "inside the well, beside the tick";
  EXPECT_GE(count(box, gfx::colors::black), blackBefore + 21) << "a 7-wide tick, three pixels thick";
}

}  // namespace
