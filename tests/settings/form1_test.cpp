/*
 * Drives the settings window through a headless backend and checks what it shows, which messages
 * it raises and what it leaves in Config.cfg. The fixture puts a configuration file, or none, into
 * a temporary folder and opens the form on it; the tests then send keys and text and read back the
 * controls, the noted message boxes and the folder's files. Message boxes are answered at once, so
 * a test goes on past them. A test has to call open first, because the key, text and focus helpers
 * go through the form pointer it sets.
 */
#include "settings/form1.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>
#include <optional>
#include <string>

#include "platform/ui/application.h"
#include "sys/temp_folder.h"
#include "ui/headless_app.h"

namespace {

using settings::TForm1;
using namespace ui::key;

const std::string kNoMusic = settings::kNoMusic;
const std::string kRandom = settings::kRandom;
const std::string kSingle = settings::kSingleTrack;
const std::string kOn = settings::kEffectsOn;
const std::string kOff = settings::kEffectsOff;

// Answers every message box with its first button, noting its caption and text (UTF-8).
struct Message {
  std::string caption, text;
};
class AnsweringBackend : public backend::HeadlessBackend {
 public:
  // Boxes are noted in the order they come up, so a test can check both their number and their
  // texts.
  std::optional<int> noteMessageBox(const std::string& title, const std::string& text) override {
    boxes.push_back({title, text});
    return 0;
  }
  std::vector<Message> boxes;
};

// The tool opened on a DATA folder of its own, driven by the keyboard.
class SettingsWindow : public testing::Test {
 protected:
  // Without a config the folder stays empty. The application title is set before the form exists
  // because a message raised while the window opens, such as the one for a bad track, carries it
  // as caption.
  TForm1& open(std::optional<std::string> config) {
    if (config) tmp.touch("Config.cfg", *config);
    h.app.setTitle(TForm1::kApplicationTitle);
    form = &h.app.createForm<TForm1>(settings::SettingsFile{sys::Folder{tmp.path()}});
    form->show();
    h.settle();
    return *form;
  }

  // Press and release are both queued before the window handles either. The first flag of mods is
  // Shift: Tab with {true, false, false} walks backwards.
  void key(int vk, ui::ShiftState mods = {}) {
    backend::Event e;
    e.window = form->windowId(), e.key = vk, e.modifiers = mods;
    e.type = backend::EventType::KeyDown;
    h.backend->post(e);
    e.type = backend::EventType::KeyUp;
    h.backend->post(e);
    h.settle();
  }
  void type(const std::string& utf8) {
    h.type(*form, utf8);
    h.settle();
  }

  std::map<std::string, std::string> files() const { return tmp.snapshot(); }
  ui::Control* focused() const { return form->focused(); }

  testing_sys::TempFolder tmp;
  std::unique_ptr<AnsweringBackend> owned = std::make_unique<AnsweringBackend>();
  // The order of these members matters: the reference is bound while owned still holds the
  // backend, and the next member then moves the pointer into the app. The move leaves the object
  // where it is, so answering and messages stay valid, while owned itself is null from then on.
  AnsweringBackend& answering = *owned;
  HeadlessApp h{std::move(owned)};
  const std::vector<Message>& messages = answering.boxes;
  TForm1* form = nullptr;
};

// ---- The window as designed -----------------------------------------------------

TEST_F(SettingsWindow, IsTheDesignedStandardDialogCentredOnTheScreen) {
  TForm1& f = open(std::nullopt);
  const auto& w = h.backend->window(f.windowId());
  EXPECT_EQ(w.style, backend::WindowStyle::Standard);
  EXPECT_EQ(w.title, "Tramvel 2.0 - Settings");
  EXPECT_EQ(h.backend->applicationTitle(), "Tramvel 2 - Settings");
  // Centred on a 1024 by 768 screen with whole-number division, so the left edge is (1024 - 259) /
  // 2 = 382. The size limits below share the width 259, which leaves only the height free to
  // change, from 160 to 195.
  EXPECT_EQ(w.bounds, (gfx::Rect{(1024 - 259) / 2, (768 - TForm1::kDesignHeight) / 2, 259, TForm1::kDesignHeight}));
  EXPECT_EQ(w.minSize, (gfx::Size{259, 160}));
  EXPECT_EQ(w.maxSize, (gfx::Size{259, 195}));

  const std::map<std::string, gfx::Rect> places = {
      {"Label3", {19, 16, 121, 13}},  {"BoxMuzyka", {19, 32, 121, 21}}, {"Label2", {155, 16, 81, 13}},
      {"BoxEfekty", {155, 32, 81, 21}}, {"OsEdit", {19, 64, 217, 22}},   {"Button1", {24, 120, 75, 25}},
      {"Button2", {152, 120, 75, 25}},
  };
  for (const auto& [name, place] : places) {
    ui::Control* c = f.find(name);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_EQ(c->bounds(), place) << name;
  }
  EXPECT_EQ(f.Label3->caption(), "Muzyka");
  EXPECT_EQ(f.Label2->caption(), "Efekty");
  EXPECT_EQ(f.Button1->caption(), "Zapisz");
  EXPECT_EQ(f.Button2->caption(), "Anuluj");
  EXPECT_EQ(f.BoxMuzyka->items(), (std::vector<std::string>{kNoMusic, kRandom, kSingle}));
  EXPECT_EQ(f.BoxEfekty->items(), (std::vector<std::string>{kOn, kOff}));
  EXPECT_EQ(f.OsEdit->minValue(), 1);
  EXPECT_EQ(f.OsEdit->maxValue(), 130);
}

TEST_F(SettingsWindow, TheRedNoteIsWholeInsideTheWindow) {
  TForm1& f = open(std::nullopt);
  EXPECT_EQ(f.Label1->caption(), "UWAGA!: Po zastosowaniu zmian zrestartuj grę!"_cp.str());
  EXPECT_EQ(f.Label1->font().color, (gfx::Color{255, 0, 0}));
  EXPECT_EQ(f.Label1->left(), 16);
  EXPECT_EQ(f.Label1->top(), 96);
  // Measured with the label's own font, since the width the note needs depends on it. Starting at
  // 16, the label has to end within the window's width.
  const gfx::Size text = h.app.fonts().measure(f.Label1->caption(), f.Label1->font());
  EXPECT_GE(f.Label1->width(), text.width) << "the note is cut off";
  EXPECT_LE(f.Label1->left() + f.Label1->width(), f.width()) << "the note runs into the frame";
}

TEST_F(SettingsWindow, WithoutAFileOpensInTheDesignState) {
  TForm1& f = open(std::nullopt);
  EXPECT_EQ(f.BoxMuzyka->text(), kSingle);
  EXPECT_EQ(f.BoxEfekty->text(), kOff);
  EXPECT_EQ(f.OsEdit->value(), 1);
  EXPECT_FALSE(f.OsEdit->enabled()) << "disabled at start, though the box says Odtwarzane osobno";
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(files().empty());
}

TEST_F(SettingsWindow, OpensWithTheFilesSettings) {
  // The file has five lines: three flags for the music, the track and the effects. A 1 in the
  // first flag means no music and in the third a single track, so this one is track 7 with effects
  // on. The last line may lack its line break, as here.
  TForm1& f = open("0\r\n0\r\n1\r\n7\r\n1");
  EXPECT_EQ(f.BoxMuzyka->text(), kSingle);
  EXPECT_TRUE(f.OsEdit->enabled());
  EXPECT_EQ(f.OsEdit->text(), "7");
  EXPECT_EQ(f.BoxEfekty->text(), kOn);
}

TEST_F(SettingsWindow, OpensOnNoMusicWithTheTrackFieldOff) {
  TForm1& f = open("1\r\n0\r\n0\r\n0\r\n0\r\n");
  EXPECT_EQ(f.BoxMuzyka->text(), kNoMusic);
  EXPECT_FALSE(f.OsEdit->enabled());
  EXPECT_EQ(f.BoxEfekty->text(), kOff);
}

TEST_F(SettingsWindow, TrackThatIsNoNumberIsReportedAndTheWindowOpens) {
  TForm1& f = open("0\r\n0\r\n1\r\ndwa\r\n1\r\n");
  // The failed conversion is caught and shown once, under the application title; the effects,
  // which come after the track in the file, are still applied.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].caption, "Tramvel 2 - Settings");
  EXPECT_EQ(messages[0].text, "'dwa' is not a valid integer value");
  EXPECT_TRUE(f.visible());
  EXPECT_EQ(f.BoxMuzyka->text(), kSingle);
  EXPECT_TRUE(f.OsEdit->enabled());
  EXPECT_EQ(f.BoxEfekty->text(), kOn) << "a bad track must not change how the effects are shown";
}

// Saving right away must keep what the file says, whatever the track's length.
TEST_F(SettingsWindow, TrackTooLongForAnIntegerOpensAtTheLastTrackAndSavesTheEffects) {
  // All digits but far beyond 32 bits: unlike a text such as dwa, it is taken as too large and
  // brought to the upper bound 130 without a message. The saved file has no line break at its end,
  // though the one read had.
  TForm1& f = open("0\r\n0\r\n1\r\n99999999999999999999\r\n1\r\n");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(f.OsEdit->value(), 130);
  EXPECT_EQ(f.BoxEfekty->text(), kOn);
  key(Enter);
  EXPECT_EQ(files().at("Config.cfg"), "0\r\n0\r\n1\r\n130\r\n1");
}

// ---- Keyboard ---------------------------------------------------------------------

TEST_F(SettingsWindow, TabVisitsTheBoxesTheTrackAndTheButtonsInOrder) {
  TForm1& f = open("0\r\n0\r\n1\r\n5\r\n1");
  // The list begins and ends with BoxMuzyka, so the loop also checks that Tab wraps round from the
  // last button.
  ui::Control* const order[] = {f.BoxMuzyka, f.BoxEfekty, f.OsEdit, f.Button1, f.Button2, f.BoxMuzyka};
  EXPECT_EQ(focused(), order[0]);
  for (std::size_t i = 1; i < std::size(order); ++i) {
    key(Tab);
    EXPECT_EQ(focused(), order[i]) << "after Tab " << i;
  }
  key(Tab, {true, false, false});
  EXPECT_EQ(focused(), f.Button2);
}

TEST_F(SettingsWindow, TabPassesOverTheDisabledTrackField) {
  // With no file the track field is disabled, so the second Tab goes from the effects straight to
  // the save button.
  TForm1& f = open(std::nullopt);
  key(Tab);
  key(Tab);
  EXPECT_EQ(focused(), f.Button1);
}

TEST_F(SettingsWindow, EveryChangeOfTheMusicTextDecidesTheTrackField) {
  TForm1& f = open("0\r\n0\r\n1\r\n42\r\n1");
  key(Up);
  EXPECT_EQ(f.BoxMuzyka->text(), kRandom);
  EXPECT_FALSE(f.OsEdit->enabled());
  key(Down);
  EXPECT_EQ(f.BoxMuzyka->text(), kSingle);
  EXPECT_TRUE(f.OsEdit->enabled());
  EXPECT_EQ(f.OsEdit->value(), 42) << "the field keeps its value while disabled";
  // The caret goes behind the text, so the x makes it match no list item, and Backspace then
  // restores the exact item text.
  key(End);
  type("x");
  EXPECT_FALSE(f.OsEdit->enabled()) << "typed text is no list text";
  key(Backspace);
  EXPECT_TRUE(f.OsEdit->enabled());
}

TEST_F(SettingsWindow, TrackTypedOutOfBoundsComesBackOnLeavingTheField) {
  TForm1& f = open("0\r\n0\r\n1\r\n5\r\n1");
  f.OsEdit->setFocus();
  // Selecting first makes the typed digits replace the 5 instead of joining it.
  f.OsEdit->selectAll();
  type("500");
  key(Tab);
  EXPECT_EQ(f.OsEdit->text(), "130");
}

// The whole visit by keyboard: choices, Enter on "Zapisz", the box confirmed.
TEST_F(SettingsWindow, EnterSavesExactlyTheChosenSettings) {
  TForm1& f = open("1\r\n0\r\n0\r\n0\r\n0\r\n");
  // Two steps down lead from no music over random to the single track, which enables the track
  // field; without that the second Tab would pass over it. Up turns the effects on, and Home with
  // Shift+End selects the old number so that 12 replaces it.
  key(Down);
  key(Down);
  key(Tab);
  key(Up);
  key(Tab);
  key(Home);
  key(End, {true, false, false});
  type("12");
  EXPECT_EQ(focused(), f.OsEdit);
  key(Enter);
  ASSERT_EQ(messages.size(), 1u);
  // The result of a save is shown under the window's title with 2.0, not under the application
  // title that the conversion error uses.
  EXPECT_EQ(messages[0].caption, "Tramvel 2.0 - Settings");
  EXPECT_EQ(messages[0].text, "Zmiany wprowadzone pomyślnie");
  EXPECT_EQ(files().at("Config.cfg"), "0\r\n0\r\n1\r\n12\r\n1");
  EXPECT_TRUE(f.visible()) << "the window stays open";
  EXPECT_FALSE(h.app.terminated());
}

TEST_F(SettingsWindow, EnterInTheTrackFieldSavesTheTrackBroughtIntoBounds) {
  TForm1& f = open("0\r\n0\r\n1\r\n5\r\n1");
  f.OsEdit->setFocus();
  f.OsEdit->selectAll();
  type("999");
  // Enter comes without leaving the field first, so saving has to apply the bounds itself: 999
  // becomes 130 both in the file and on the screen.
  key(Enter);
  EXPECT_EQ(files().at("Config.cfg"), "0\r\n0\r\n1\r\n130\r\n1");
  EXPECT_EQ(f.OsEdit->text(), "130") << "the field shows what was saved";
}

TEST_F(SettingsWindow, EscapeEndsTheProgramWritingNothing) {
  open("0\r\n1\r\n0\r\n0\r\n1\r\n");
  // Both boxes are changed before Escape, so a save on the way out would show in the file.
  key(Down);
  key(Tab);
  key(Down);
  key(Escape);
  EXPECT_TRUE(h.app.terminated());
  EXPECT_EQ(files().at("Config.cfg"), "0\r\n1\r\n0\r\n0\r\n1\r\n");
  EXPECT_TRUE(messages.empty());
}

TEST_F(SettingsWindow, TheCloseBoxEndsTheProgramWritingNothing) {
  TForm1& f = open("0\r\n1\r\n0\r\n0\r\n1\r\n");
  key(Down);
  h.post(f, backend::EventType::CloseRequest, 0, 0);
  h.settle();
  EXPECT_TRUE(h.app.terminated());
  EXPECT_EQ(files().at("Config.cfg"), "0\r\n1\r\n0\r\n0\r\n1\r\n");
}

TEST_F(SettingsWindow, SavingWithoutTheFileSaysSoAndCreatesNothing) {
  TForm1& f = open(std::nullopt);
  f.Button1->setFocus();
  key(Enter);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].caption, "Tramvel 2.0 - Settings");
  // Saving needs a Config.cfg that is already there. The message names the folder searched, which
  // differs from run to run, so the path is taken from the fixture.
  EXPECT_NE(messages[0].text.find("Nie znaleziono pliku Config.cfg w folderze:\n" + tmp.path().string()),
            std::string::npos)
      << messages[0].text;
  EXPECT_TRUE(files().empty());
  EXPECT_TRUE(f.visible());
}

}  // namespace
