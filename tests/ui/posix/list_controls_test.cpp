// Memo, gauge, folder list and drive box, message box, and Tab through the gallery.
#include <fstream>
#include <ostream>

#include "ui/controls_fixture.h"
#include "ui/posix/drive_prefix.h"
#include "platform/gallery/gallery_form.h"
#include "platform/sys/cp1250.h"
#include "platform/ui/directory_list_box.h"
#include "platform/ui/drive_combo_box.h"
#include "platform/ui/gauge.h"
#include "platform/ui/gauge_scale.h"
#include "platform/ui/memo.h"
#include "platform/ui/message_box.h"
#include "platform/ui/timer.h"

namespace {

namespace key = ui::key;

struct MemoTest : ControlsTest {
  TemporaryDrives drives;
  ui::Memo& memo = form.add<ui::Memo>("Memo1");
  MemoTest() { memo.setBounds(10, 10, 200, 60); }
  // Binary mode writes the bytes as given, which matters here because the line ends are what is
  // tested.
  void write(const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories(sys::drivePrefix('C') / "Trvl2");
    std::ofstream(sys::drivePrefix('C') / "Trvl2" / name, std::ios::binary) << bytes;
  }
};

// The text holds CR LF, a lone LF and a lone CR, and each ends one line; the final CR LF adds no
// empty line after it. The expected second line goes through the same _cp literal as the file, so
// the memo must hand back the file's own bytes.
TEST_F(MemoTest, LoadsACp1250FileWithAnyLineEnds) {
  write("Pliki.txt", ("Dane\\DATA\\Music\\1.mid\r\nDane\\DATA\\Łódź.bmp\nTrvl2.exe\rUninstall.exe\r\n"_cp).str());
  memo.loadFromFile("C:\\Trvl2\\Pliki.txt");
  EXPECT_EQ(memo.lines(), (std::vector<std::string>{"Dane\\DATA\\Music\\1.mid", ("Dane\\DATA\\Łódź.bmp"_cp).str(),
                                                    "Trvl2.exe", "Uninstall.exe"}));
}

TEST_F(MemoTest, AMissingFileIsAnErrorNamingItAndKeepsTheLines) {
  // Gives the memo something to lose: a load that cleared the lines before opening the file would
  // fail the last check.
  memo.setLines({"kept"});
  try {
    memo.loadFromFile("C:\\Trvl2\\Brak.txt");
    FAIL() << "no error";
  } catch (const ui::FileOpenError& e) {
    EXPECT_NE(std::string(e.what()).find("C:\\Trvl2\\Brak.txt"), std::string::npos) << e.what();
  }
  EXPECT_EQ(memo.lines(), std::vector<std::string>{"kept"});
}

TEST_F(MemoTest, PaintsItsLinesWhenShownAndScrollsByKey) {
  std::vector<std::string> lines;
  for (int i = 0; i < 20; ++i) lines.push_back("Linia " + std::to_string(i));
  memo.setLines(lines);
  show();
  EXPECT_GT(count(memo, gfx::colors::black), 40) << "text is drawn";
  memo.setFocus();
  // Inside the fixture the call finds its key() method, while a name before "::" is looked up as a
  // namespace, so the two can share a name. Down scrolls the text by one line at once.
  key(key::Down);
  EXPECT_EQ(memo.topLine(), 1);
  // End stops with the last line at the bottom, not at the top: 20 lines less the 4 that fit gives
  // a top line of 16.
  key(key::End);
  EXPECT_EQ(memo.topLine(), 20 - 4) << "four lines fit in 60 pixels";
  key(key::Home);
  EXPECT_EQ(memo.topLine(), 0);
}

// The sizes make one step of progress one pixel: 240 wide less a one-pixel edge on both sides
// leaves 238 columns, the same as the maximum. Other bounds would need new numbers in the test
// below.
struct GaugeTest : ControlsTest {
  ui::Gauge& gauge = form.add<ui::Gauge>("CGauge1");
  GaugeTest() {
    gauge.setBounds(10, 10, 240, 21);
    gauge.setForeColor(gfx::Color(0, 0, 255));
    gauge.setBackColor(gfx::colors::black);
    gauge.setMaxValue(238);
    show();
  }
};

TEST_F(GaugeTest, FillsItsShareAndWritesThePercentageInBoth) {
  for (int progress : {0, 1, 119, 237, 238}) {
    gauge.setProgress(progress);
    const int filled = ui::filledPixels(0, 238, progress, 238);
    // The fill is the fore colour except where the percentage is written over it.
    int blue = 0;
    // Counts along row 2, close to the top edge and clear of the percentage's letters, over the
    // inner columns 1 to 238.
    for (int x = 1; x < 239; ++x) blue += pixel(gauge, x, 2) == gfx::Color(0, 0, 255);
    EXPECT_EQ(blue, filled) << progress;
  }
  gauge.setProgress(119);
  EXPECT_EQ(gauge.percentDone(), 50);
  // The percentage crosses the edge of the fill. Blue and black hardly stand
  // apart, so its letters are white on both parts: no blue ink on the black
  // part, no dark ink on the blue one (smoothing blends white with each ground).
  int whiteInRest = 0, whiteInFill = 0, blueInRest = 0, darkInFill = 0;
  for (int y = 1; y < gauge.height() - 1; ++y)
    for (int x = 1; x < 239; ++x) {
      const gfx::Color c = pixel(gauge, x, y);
      const bool white = c == gfx::colors::white;
      // At progress 119 the fill covers columns 1 to 119, so 120 starts the rest. White blended
      // with blue keeps the blue part at 255, so less means dark ink; white blended with black is
      // grey, so blue differing from red means blue ink.
      if (x < 120) {
        whiteInFill += white;
        darkInFill += c.b() < 255;
      } else {
        whiteInRest += white;
        blueInRest += c.b() != c.r();
      }
    }
  EXPECT_GT(whiteInRest, 0);
  EXPECT_GT(whiteInFill, 0);
  EXPECT_EQ(blueInRest, 0);
  EXPECT_EQ(darkInFill, 0);
}

struct FolderTest : ControlsTest {
  TemporaryDrives drives;
  ui::DriveComboBox* driveBox = nullptr;
  ui::DirectoryListBox* list = nullptr;
  std::vector<std::string> changes;

  // The folders come first, so the controls find them when they are created. onChange is set after
  // the directory and the link to the drive box, so the changes made here stay out of the log the
  // tests count.
  FolderTest() {
    drives.mkdir("Program Files/Tramvel 2.0/DATA");
    drives.mkdir("Gry");
    std::filesystem::create_directories(sys::drivePrefix('D') / "Muzyka");
    driveBox = &form.add<ui::DriveComboBox>("DriveComboBox1");
    list = &form.add<ui::DirectoryListBox>("DirectoryListBox1");
    driveBox->setBounds(10, 10, 150, 21);
    list->setBounds(10, 40, 200, 200);
    list->setDirectory("C:\\Program Files");
    driveBox->setDirList(list);
    list->onChange = [this] { changes.push_back(list->directory()); };
    show();
  }
  // The middle of a row: a 2-pixel edge, 16 pixels a row and half a row more. Index 2 in an
  // unscrolled list gives 2 + 32 + 8 = 42.
  int rowY(int index) { return 2 + (index - list->topIndex()) * 16 + 8; }
};

TEST_F(FolderTest, ADoubleClickOpensAFolderAndTellsOnce) {
  // C:\, Program Files, Tramvel 2.0
  doubleClick(*list, 60, rowY(2));
  EXPECT_EQ(list->directory(), "C:\\Program Files\\Tramvel 2.0");
  // A single entry means that the first click of the pair, which merely selects, reports no
  // change.
  EXPECT_EQ(changes, std::vector<std::string>{"C:\\Program Files\\Tramvel 2.0"});
  EXPECT_EQ(list->itemIndex(), 2) << "the opened folder stays highlighted";
  doubleClick(*list, 30, rowY(0));
  EXPECT_EQ(list->directory(), "C:\\");
}

TEST_F(FolderTest, TheKeyboardWalksAndOpensFolders) {
  list->setFocus();
  // The walk starts on the current folder, index 1, so Down reaches Tramvel 2.0 at index 2. After
  // Enter that folder is still the selected row, and the next Down reaches DATA. Three changes for
  // six keys: moving the selection alone reports nothing.
  key(key::Down);
  key(key::Enter);
  EXPECT_EQ(list->directory(), "C:\\Program Files\\Tramvel 2.0");
  key(key::Down);
  key(key::Enter);
  EXPECT_EQ(list->directory(), "C:\\Program Files\\Tramvel 2.0\\DATA");
  key(key::Home);
  key(key::Enter);
  EXPECT_EQ(list->directory(), "C:\\");
  EXPECT_EQ(changes.size(), 3u);
}

TEST_F(FolderTest, TheDriveBoxListsTheMappedDrivesAndTurnsTheList) {
  EXPECT_EQ(driveBox->items(), (std::vector<std::string>{"c:", "d:"}));
  EXPECT_EQ(driveBox->text(), "c:");
  driveBox->setFocus();
  // The arrow picks the next drive without the box being dropped down, and setDirList carries the
  // choice on to the folder list. Items are written small with a colon, while drive() answers with
  // the capital letter.
  key(key::Down);
  EXPECT_EQ(driveBox->drive(), 'D');
  EXPECT_EQ(list->directory(), "D:\\");
  EXPECT_EQ(list->entries().back().name, "Muzyka");
  type("c");
  EXPECT_EQ(list->directory(), "C:\\");
  type("x");
  EXPECT_EQ(driveBox->drive(), 'C') << "no such drive: nothing changes";
}

struct MessageBoxTest : ControlsTest {
  MessageBoxTest() {
    h.app.setTitle("Tramvel 2.0");
    h.backend->messageBoxAnswer.reset();  // show the box and drive it like a user
  }
  // Acts on the message box once it is up.
  void whenShown(std::function<void(ui::MessageBox&)> act) {
    // MessageBox::show() returns only once the box is answered, so the action has to be hooked up
    // before that call. The hook looks at the modal form on each idle until it is a message box,
    // then removes itself and acts once.
    h.backend->onIdle = [this, act] {
      auto* box = dynamic_cast<ui::MessageBox*>(h.app.modalForm());
      if (!box) return;  // not up yet
      // Clearing the hook destroys this closure: keep what it holds first.
      auto self = this;
      auto action = act;
      self->h.backend->onIdle = nullptr;
      // Kept so that a test can tell afterwards that a box came up. The box may be gone by then,
      // so compare the pointer with null and do not follow it.
      self->shown = box;
      action(*box);
    };
  }
  // Posts the key instead of handling it here: the box's own modal loop takes it up, and several
  // keys posted in a row arrive in that order.
  void keyTo(ui::Form& f, int vk) {
    backend::Event e;
    e.type = backend::EventType::KeyDown, e.window = f.windowId(), e.key = vk;
    h.backend->post(e);
  }
  ui::MessageBox* shown = nullptr;
};

struct AnswerCase {
  ui::MessageButtons buttons;
  int key;
  ui::ModalResult expected;
};
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << "buttons " << static_cast<int>(c.buttons) << ", key " << c.key; }

// MessageBoxTest is already a GoogleTest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class MessageBoxKeys : public MessageBoxTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(MessageBoxKeys, EnterTakesTheFirstButtonEscapeTheWayOut) {
  whenShown([&](ui::MessageBox& box) { keyTo(box, GetParam().key); });
  EXPECT_EQ(ui::MessageBox::show(h.app, "Pytanie?", "", GetParam().buttons, ui::MessageIcon::Question),
            GetParam().expected);
}

// Enter gives the first button of each set and Escape the last: Ok, No or Cancel. A box with Ok
// alone therefore answers Ok to both keys.
INSTANTIATE_TEST_SUITE_P(Table, MessageBoxKeys,
                         ::testing::Values(AnswerCase{ui::MessageButtons::Ok, key::Enter, ui::ModalResult::Ok},
                                           AnswerCase{ui::MessageButtons::Ok, key::Escape, ui::ModalResult::Ok},
                                           AnswerCase{ui::MessageButtons::YesNo, key::Enter, ui::ModalResult::Yes},
                                           AnswerCase{ui::MessageButtons::YesNo, key::Escape, ui::ModalResult::No},
                                           AnswerCase{ui::MessageButtons::YesNoCancel, key::Enter, ui::ModalResult::Yes},
                                           AnswerCase{ui::MessageButtons::YesNoCancel, key::Escape,
                                                      ui::ModalResult::Cancel}));

TEST_F(MessageBoxTest, TabAndAClickChooseOtherButtonsAndTheCloseBoxAnswersAsEscape) {
  whenShown([&](ui::MessageBox& box) {
    // Tab moves the focus from Yes to No, and Enter then takes the focused button rather than the
    // first.
    keyTo(box, key::Tab);
    keyTo(box, key::Enter);
  });
  EXPECT_EQ(ui::MessageBox::show(h.app, "Zapisać?", "", ui::MessageButtons::YesNoCancel), ui::ModalResult::No);

  whenShown([&](ui::MessageBox& box) {
    ui::Button& no = *box.buttons()[1];
    // The button's origin within the form plus 10, 10 is a point inside it. The move, press and
    // release share that point, so they make up one click.
    const ui::Point p = no.formOrigin();
    backend::Event e;
    e.window = box.windowId(), e.x = p.x + 10, e.y = p.y + 10;
    for (auto t : {backend::EventType::MouseMove, backend::EventType::MouseDown, backend::EventType::MouseUp}) {
      e.type = t;
      h.backend->post(e);
    }
  });
  EXPECT_EQ(ui::MessageBox::show(h.app, "Zapisać?", "", ui::MessageButtons::YesNo), ui::ModalResult::No);

  whenShown([&](ui::MessageBox& box) {
    backend::Event e;
    e.type = backend::EventType::CloseRequest, e.window = box.windowId();
    h.backend->post(e);
  });
  EXPECT_EQ(ui::MessageBox::show(h.app, "Koniec", "", ui::MessageButtons::YesNoCancel), ui::ModalResult::Cancel);
}

TEST_F(MessageBoxTest, LooksLikeADialogWithCaptionTextIconAndCentredButtons) {
  whenShown([&](ui::MessageBox& box) {
    // The pixels are read a few lines below, while the modal loop is still waiting, so the box is
    // painted here first. The Enter posted at the end lets show() return.
    h.app.paintAll();
    const auto& w = h.backend->window(box.windowId());
    EXPECT_EQ(w.title, "Tramvel 2.0") << "the caption defaults to the application's title";
    EXPECT_EQ(box.style(), ui::FormStyle::Standard);
    ASSERT_EQ(box.buttons().size(), 2u);
    const ui::Button& yes = *box.buttons()[0];
    const ui::Button& no = *box.buttons()[1];
    EXPECT_EQ(yes.caption(), "Tak");
    EXPECT_EQ(no.caption(), "Nie");
    // Half the distance from the left edge of the first button to the right edge of the last,
    // added to that left edge, is the middle of the row.
    EXPECT_EQ(yes.left() + (no.left() + no.width() - yes.left()) / 2, box.width() / 2) << "the row is centred";
    int red = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 60; ++x) red += w.pixels.pixel(x, y) == gfx::Color(220, 0, 0);
    EXPECT_GT(red, 300) << "the error icon's red disc";
    // Screen-centred.
    EXPECT_EQ(box.left(), (1024 - box.width()) / 2);
    keyTo(box, key::Enter);
  });
  ui::MessageBox::show(h.app, "Błąd zapisu", "", ui::MessageButtons::YesNo, ui::MessageIcon::Error);
}

TEST_F(MessageBoxTest, LongTextWrapsAndLineBreaksAreKept) {
  const std::string word = "słowo ";
  std::string text;
  for (int i = 0; i < 40; ++i) text += word;
  text += "\r\nkoniec";
  h.backend->messageBoxAnswer = 0;
  // The box is built directly and not shown, which is enough to have its text broken into lines.
  // Forty words of six characters need at least two lines, and the line after the break makes
  // three.
  ui::MessageBox box(h.app, sys::cp1250::fromUtf8(text), "T", ui::MessageButtons::Ok, ui::MessageIcon::None);
  ASSERT_GE(box.lines().size(), 3u);
  EXPECT_EQ(box.lines().back(), "koniec");
  for (const auto& l : box.lines()) EXPECT_LE(h.app.fonts().measure(l, box.font()).width, 420);
}

TEST_F(MessageBoxTest, AnExceptionEscapingAHandlerIsShownInTheMessageBoxAndTheLoopGoesOn) {
  auto& t = form.addTimer("Boom", 10, true);
  // Stops itself before throwing, since nothing after the throw runs; a timer left on would throw
  // again and bring up another box.
  t.onTimer = [&] {
    t.setEnabled(false);
    throw std::runtime_error("Cannot open file \"x.txt\".");
  };
  show();
  whenShown([&](ui::MessageBox& box) {
    EXPECT_EQ(box.lines(), std::vector<std::string>{"Cannot open file \"x.txt\"."});
    keyTo(box, key::Enter);
  });
  h.app.runFor(50);
  EXPECT_NE(shown, nullptr) << "the box came up";
  EXPECT_FALSE(h.app.terminated());
}

TEST(GalleryTabOrder, TabAndShiftTabVisitEveryControlInCreationOrder) {
  // Declared before the application so that the drive letters are set when the gallery creates its
  // drive box, and are put back only after the application is gone.
  TemporaryDrives drives;
  HeadlessApp h;
  auto& gallery = h.app.createForm<gallery::GalleryForm>();
  gallery.show();
  h.settle();
  const std::vector<std::string> order = {"Edit1",          "ComboBox1",         "SpinEdit1", "CheckBox1", "Memo1",
                                          "DriveComboBox1", "DirectoryListBox1", "Button1",   "Button2"};
  auto focusedName = [&] { return gallery.focused() ? gallery.focused()->name() : std::string("none"); };
  auto tab = [&](bool back) {
    backend::Event e;
    e.type = backend::EventType::KeyDown, e.window = gallery.windowId(), e.key = key::Tab, e.modifiers.shift = back;
    h.backend->post(e);
    h.settle();
  };
  // The first name is noted without a key, so eight Tabs cover the nine controls; the ninth goes
  // round to Edit1.
  std::vector<std::string> seen{focusedName()};
  for (std::size_t i = 1; i < order.size(); ++i) tab(false), seen.push_back(focusedName());
  EXPECT_EQ(seen, order) << "the first control has the focus when shown";
  tab(false);
  EXPECT_EQ(focusedName(), "Edit1") << "Tab wraps round";
  tab(true);
  EXPECT_EQ(focusedName(), "Button2");
  tab(true);
  EXPECT_EQ(focusedName(), "Button1");
}

}  // namespace
