// The installer's wizard, page by page, on the headless backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/sys/registry.h"
#include "platform/sys/shell.h"
#include "setup/common/layout.h"
#include "wizard_fixture.h"

namespace fs = std::filesystem;

namespace {

using setup_test::InstallerWindows;

// Keeps the visible controls in the order given, so one comparison with an expected list checks
// what is shown and, by absence, what is hidden.
std::vector<const ui::Control*> shownOf(std::initializer_list<const ui::Control*> controls) {
  std::vector<const ui::Control*> out;
  for (const ui::Control* c : controls)
    if (c->visible()) out.push_back(c);
  return out;
}

TEST_F(InstallerWindows, StartsOnTheWelcomePageCentredAtItsDesignSize) {
  EXPECT_EQ(wizard.caption(), "Tramvel 2.0 - instalator");
  // Centring 600 by 435 on a 1024 by 768 screen gives these corners: (1024 - 600) / 2 = 212, and
  // (768 - 435) / 2 = 166 with the half dropped.
  EXPECT_EQ(wizard.bounds(), (ui::Rect{212, 166, 600, 435}));
  EXPECT_EQ(wizard.PageNo, 0);
  EXPECT_TRUE(wizard.Label1.visible() && wizard.Label7.visible());
  // Image5 first shows on page 1 and hides again when the wizard returns here.
  EXPECT_FALSE(wizard.Image5.visible());
  EXPECT_TRUE(wizard.Image6.visible() && wizard.Image7.visible());
  EXPECT_EQ((ui::Point{wizard.Image6.left(), wizard.Image6.top()}), (ui::Point{368, 397}));
  EXPECT_EQ((ui::Point{wizard.Image7.left(), wizard.Image7.top()}), (ui::Point{496, 395}));
  EXPECT_EQ(wizard.Label7.left(), 488);
  EXPECT_EQ(wizard.Label7.top(), 208);
  // The caption is held in code page 1250, so it is converted before being compared with this
  // file's UTF-8 text. The space at the end belongs to the caption.
  EXPECT_EQ(sys::cp1250::toUtf8(wizard.Label3.caption()),
            "Zapewniamy państwa, że nasz produkt jest najlepszy na rynku (2006) ");
  render(wizard, "setup-1-welcome");
}

TEST_F(InstallerWindows, DalejAndWsteczWalkThePages) {
  next();
  EXPECT_EQ(wizard.PageNo, 1);
  // Label1 is asked about but not expected back, which checks that the welcome text went away.
  EXPECT_EQ(shownOf({&wizard.Label1, &wizard.Label8, &wizard.Label9, &wizard.GroupBox1, &wizard.Image5}),
            (std::vector<const ui::Control*>{&wizard.Label8, &wizard.Label9, &wizard.GroupBox1, &wizard.Image5}));
  EXPECT_EQ(wizard.Edit1.text(), "C:\\Program Files\\Tramvel 2.0\\");
  render(wizard, "setup-2-folder");
  next();
  EXPECT_EQ(wizard.PageNo, 2);
  EXPECT_TRUE(wizard.Label10.visible());
  EXPECT_FALSE(wizard.GroupBox1.visible());
  // The gauge's range is set on entering page 2, one step for each line of the copy lists.
  EXPECT_EQ(wizard.CGauge1.maxValue(), 4);
  back();
  EXPECT_EQ(wizard.PageNo, 1);
  EXPECT_TRUE(wizard.GroupBox1.visible());
  EXPECT_FALSE(wizard.Label10.visible());
  back();
  EXPECT_EQ(wizard.PageNo, 0);
  EXPECT_TRUE(wizard.Label1.visible());
  EXPECT_FALSE(wizard.Image5.visible());
  // Walking back and forth must not raise a complaint, so this covers every step above.
  EXPECT_TRUE(messages().empty());
}

TEST_F(InstallerWindows, GoingBackAndForthReadsTheListsAgain) {
  next();
  next();
  EXPECT_EQ(wizard.CGauge1.maxValue(), 4);
  back();
  // The lists change while the folder page is up. The next step forward must take its count from
  // the files again: two lines now, so the maximum drops from 4 to 2.
  lists("Trvl2\r\nDATA\\Config.cfg\r\n");
  next();
  EXPECT_EQ(wizard.CGauge1.maxValue(), 2);
}

TEST_F(InstallerWindows, MissingListKeepsTheFolderPage) {
  // The file goes missing before the first page is left, yet the first step still succeeds. The
  // lists are read only when leaving the folder page, so the second step is the one refused.
  fs::remove(package() / "PlikiToCopy.txt");
  next();
  next();
  EXPECT_EQ(wizard.PageNo, 1);
  EXPECT_TRUE(wizard.GroupBox1.visible());
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("C:\\Trvl2\\PlikiToCopy.txt"), std::string::npos);
}

// One refused input and what the player is told about it. Both suites below share the type; the
// folder suite never reads targets and leaves it empty.
struct Refusal {
  const char* name;
  std::string folder;
  std::string targets;    // empty: the fixture's lists
  // A piece of the one message expected, so the rest of the wording can change without breaking
  // the case.
  std::string mentions;
};
// GoogleTest finds this overload by the argument's type and uses it to print the parameter.
// Without it a failure would show the struct as raw bytes.
void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

class RefusedCopying : public InstallerWindows, public testing::WithParamInterface<Refusal> {};

// The first step reaches the folder page and the second the ready page, both without complaint.
// The third asks for the copying and is the one refused, which is why exactly one message is
// expected.
TEST_P(RefusedCopying, TellsAndStaysOnTheReadyPageWithoutCopying) {
  const Refusal& r = GetParam();
  // An empty string means the fixture's lists stay, so the EmptyList case has to pass a lone line
  // break instead.
  if (!r.targets.empty()) lists(r.targets);
  // Only one of the two lists is rewritten, to a single line, so their lengths no longer agree.
  // The std::string makes this a comparison of text; two plain char pointers would compare
  // addresses.
  if (r.name == std::string("DifferentLengths")) write(package() / "Pliki.txt", "Dane\\Trvl2\r\n");
  // Drive C: holds a Windows folder on Windows, none in Linux's prefix: either way, it stays as it was.
  const bool hadWindows = fs::exists(driveC() / "Windows");
  next();
  wizard.Edit1.setText(r.folder);
  next();
  next();
  // Gives a copying timer time to tick, so that a copy started in spite of the refusal would show
  // in the checks below.
  h.app.runFor(200);
  EXPECT_EQ(wizard.PageNo, 2);
  EXPECT_TRUE(wizard.Label10.visible());
  EXPECT_TRUE(wizard.Image6.visible());
  EXPECT_FALSE(wizard.Panel1.visible());
  EXPECT_FALSE(wizard.Instalacja.enabled());
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find(r.mentions), std::string::npos) << messages()[0];
  // The folder itself must not appear. In AbsoluteTarget the first line is a good one and only the
  // second is bad, so this also shows that the whole list is checked before anything is copied.
  EXPECT_FALSE(fs::exists(installed()));
  EXPECT_EQ(fs::exists(driveC() / "Windows"), hadWindows);
  EXPECT_FALSE(fs::exists(driveC() / "Windows/x"));
}

// The last argument makes each case's name the end of its test name. GoogleTest needs these to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCopying,
    testing::Values(Refusal{"EmptyList", "C:\\Program Files\\Tramvel 2.0\\", "\r\n", "nie wskazuje"},
                    Refusal{"DifferentLengths", "C:\\Program Files\\Tramvel 2.0\\", "", "nie pasują"},
                    Refusal{"AbsoluteTarget", "C:\\Program Files\\Tramvel 2.0\\", "Trvl2\r\nC:\\Windows\\x\r\n",
                            "Wiersz 2"},
                    Refusal{"ClimbingTarget", "C:\\Program Files\\Tramvel 2.0\\", "..\\..\\Windows\\x\r\n",
                            "wychodzi poza"}),
    [](const auto& info) { return std::string(info.param.name); });

class RefusedFolder : public InstallerWindows, public testing::WithParamInterface<Refusal> {};

// A folder that says nowhere in particular is told about on the folder page,
// which stays up with the text as typed; a full path then goes on.
TEST_P(RefusedFolder, TellsAndStaysOnTheFolderPage) {
  const Refusal& r = GetParam();
  next();
  wizard.Edit1.setText(r.folder);
  next();
  EXPECT_EQ(wizard.PageNo, 1);
  EXPECT_TRUE(wizard.GroupBox1.visible());
  EXPECT_FALSE(wizard.Label10.visible());
  // The typed text is neither cleared nor completed, so the player can correct it.
  EXPECT_EQ(wizard.Edit1.text(), r.folder);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find(r.mentions), std::string::npos) << messages()[0];
  // A full path without the closing backslash is good enough to leave the page.
  wizard.Edit1.setText("C:\\Gry\\Tramvel");
  next();
  EXPECT_EQ(wizard.PageNo, 2);
  // Messages add up over the test, so a count still at 1 means the second folder raised none.
  EXPECT_EQ(messages().size(), 1u);
}

// A path starting with a backslash but no drive is refused like a relative one, since Windows
// would resolve it against whichever drive is current.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedFolder,
                         testing::Values(Refusal{"Empty", "", "", "Nie wybrano folderu"},
                                         Refusal{"Relative", "Gry\\Trvl2", "", "\"Gry\\Trvl2\" nie jest pełną ścieżką"},
                                         Refusal{"RootWithoutDrive", "\\Trvl2", "", "nie jest pełną ścieżką"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InstallerWindows, EmptyCopyListIsRefused) {
  // Both lists are emptied so that their lengths still agree, 0 and 0. Emptying one alone would
  // run into the complaint about differing lists instead.
  write(package() / "PlikiToCopy.txt", "");
  write(package() / "Pliki.txt", "");
  next();
  next();
  next();
  // An empty list does not hold up the folder page; it is refused only when the copying is asked
  // for.
  EXPECT_EQ(wizard.PageNo, 2);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("jest pusta"), std::string::npos);
}

TEST_F(InstallerWindows, CopiesOneFilePerTickThenRegistersAndRemovesThePackage) {
  next();
  next();
  render(wizard, "setup-4-ready");
  next();
  EXPECT_TRUE(wizard.Panel1.visible());
  EXPECT_FALSE(wizard.Image5.visible() || wizard.Image6.visible());
  // Long enough for one tick, hence one file: the gauge stands at 1 and the label names the first
  // file by its path inside the package.
  h.app.runFor(10);
  EXPECT_EQ(wizard.CGauge1.progress(), 1);
  EXPECT_EQ(wizard.Label13.caption(), "Dane\\Trvl2");
  render(wizard, "setup-6-copying");
  copyAll();
  EXPECT_TRUE(wizard.Finished);
  EXPECT_EQ(wizard.CGauge1.progress(), 4);
  // Panel1 and Label12 belong to the copying and are passed in to check that they are hidden
  // again.
  EXPECT_EQ(shownOf({&wizard.Label11, &wizard.Label14, &wizard.CheckBox1, &wizard.CheckBox2, &wizard.Panel1,
                     &wizard.Label12}),
            (std::vector<const ui::Control*>{&wizard.Label11, &wizard.Label14, &wizard.CheckBox1, &wizard.CheckBox2}));
  EXPECT_TRUE(wizard.CheckBox1.checked() && wizard.CheckBox2.checked());
  render(wizard, "setup-7-finish");
  EXPECT_EQ(read(installed() / "DATA/Config.cfg"), "1\r\n");
  sys::Registry machine(sys::Hive::LocalMachine);
  // Source keeps its closing backslash, so the uninstaller's path is this text with the program
  // name put straight after it.
  EXPECT_EQ(machine.readString(setup::kUninstallKey, "Source"), "C:\\Program Files\\Tramvel 2.0\\");
  EXPECT_EQ(machine.readString(setup::kUninstallKey, "UninstallString"),
            "C:\\Program Files\\Tramvel 2.0\\" + sys::programFileName("Uninstall"));
  EXPECT_EQ(machine.readString(setup::kUninstallKey, "DisplayName"), "Tramvel 2.0");
  // The package is cleared away only after a finished installation; a copy that stops halfway
  // leaves it in place, as FailedCopyStopsWithTheMessage checks.
  EXPECT_FALSE(fs::exists(package() / "Dane"));
  EXPECT_FALSE(fs::exists(package() / "Pliki.txt"));
  EXPECT_TRUE(fs::exists(*sys::applicationsFolder() / setup::menuEntry()));
  EXPECT_TRUE(messages().empty());
}

TEST_F(InstallerWindows, FolderFromTheBrowserGetsItsBackslashWhenCopyingStarts) {
  next();
  wizard.Edit1.setText("C:\\Gry\\Tramvel");
  clickOn(wizard, wizard.Image8);
  EXPECT_TRUE(browser.visible());
  EXPECT_TRUE(fs::is_directory(driveC() / "Gry/Tramvel"));  // made so the list can open there
  EXPECT_EQ(browser.EScierzka.text(), "C:\\Gry\\Tramvel");
  render(browser, "setup-3-browser");
  // Moving in the list changes the browser's own field at once, while the wizard's field waits for
  // BrowOk.
  browser.DirectoryListBox1.setDirectory("C:\\Gry");
  EXPECT_EQ(browser.EScierzka.text(), "C:\\Gry");
  clickOn(browser, browser.BrowOk);
  EXPECT_FALSE(browser.visible());
  EXPECT_EQ(wizard.Edit1.text(), "C:\\Gry");
  next();
  next();
  copyAll();
  // The backslash is added between leaving the browser and the end of the copying. Without it,
  // plain joining would turn C:\Gry and Trvl2 into C:\GryTrvl2.
  EXPECT_EQ(wizard.Edit1.text(), "C:\\Gry\\");
  EXPECT_TRUE(fs::exists(driveC() / "Gry/Trvl2"));
  EXPECT_EQ(sys::Registry(sys::Hive::LocalMachine).readString(setup::kUninstallKey, "Source"), "C:\\Gry\\");
}

TEST_F(InstallerWindows, BrowserCancelKeepsTheField) {
  next();
  clickOn(wizard, wizard.Image8);
  // The browser has really moved by the time it is cancelled, so an untouched field shows that the
  // choice was dropped.
  browser.DirectoryListBox1.setDirectory("C:\\");
  clickOn(browser, browser.BrowCancel);
  EXPECT_FALSE(browser.visible());
  EXPECT_EQ(wizard.Edit1.text(), "C:\\Program Files\\Tramvel 2.0\\");
}

TEST_F(InstallerWindows, FailedCopyStopsWithTheMessage) {
  fs::remove(package() / "Dane/Uninstall");
  installAll();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "BŁĄD PODCZAS INSTALOWANIA PLIKÓW\nBrak pliku w pakiecie instalacyjnym: Dane\\Uninstall");
  EXPECT_FALSE(wizard.Instalacja.enabled());
  EXPECT_EQ(wizard.CGauge1.progress(), 2);  // the failed file is counted
  EXPECT_FALSE(wizard.Finished);
  EXPECT_TRUE(fs::exists(package() / "Dane"));
}

TEST_F(InstallerWindows, LastFileFailingStillFinishesTheInstallation) {
  fs::remove(package() / "Dane/DATA/Config.cfg");
  installAll();
  ASSERT_EQ(messages().size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this checks the message's
  // beginning and leaves the reason after it open.
  EXPECT_EQ(messages()[0].rfind("BŁĄD PODCZAS INSTALOWANIA PLIKÓW", 0), 0u) << messages()[0];
  EXPECT_TRUE(wizard.Finished);
  EXPECT_TRUE(wizard.Label11.visible());
}

TEST_F(InstallerWindows, SettingsLauncherThatCannotBeMadeIsTold) {
  // The settings program is put in the package and in the lists, so its copy succeeds and only the
  // launcher is left to fail.
  write(package() / "Dane" / setup::settingsProgram(), "tool");
  lists("Trvl2\r\nUninstall\r\nFiles.uni\r\n" + setup::settingsProgram() + "\r\nDATA\\Config.cfg\r\n");
  // A folder sits where the launcher file should go. The entry inside keeps it from being empty,
  // so it cannot simply be removed or replaced by a file.
  fs::create_directories(installed() / setup::settingsLauncher() / "taken");
  installAll();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0],
            "Gra została zainstalowana, ale nie udało się utworzyć:\n- skrótu do ustawień gry w folderze instalacji");
  EXPECT_TRUE(wizard.Finished);
}

TEST_F(InstallerWindows, ZakonczAsksWhileUnfinishedAndNieGoesOn) {
  next();
  next();
  next();
  // The question is answered before finish() returns, so the click has to be prepared here and
  // made from the idle hook. Until the question is up, the hook does nothing.
  h.backend->onIdle = [&] {
    if (!question.visible()) return;
    h.backend->onIdle = nullptr;
    render(question, "setup-5-question");
    clickOn(question, question.Image2);
  };
  finish();
  EXPECT_FALSE(question.visible());
  EXPECT_FALSE(h.app.terminated());
  copyAll();
  EXPECT_TRUE(wizard.Finished);  // the copying went on
}

TEST_F(InstallerWindows, TakEndsTheInstallerAtOnce) {
  next();
  next();
  next();
  // One tick only, so the first file is in place and the last is not when the question is
  // answered.
  h.app.runFor(10);
  h.backend->onIdle = [&] {
    if (!question.visible()) return;
    h.backend->onIdle = nullptr;
    EXPECT_EQ(question.caption(), "Jesteś pewny?"_cp.str());
    clickOn(question, question.Image1);
  };
  finish();
  EXPECT_TRUE(h.app.terminated());
  EXPECT_TRUE(fs::exists(installed() / "Trvl2"));  // what was copied stays
  EXPECT_FALSE(fs::exists(installed() / "DATA/Config.cfg"));
}

TEST_F(InstallerWindows, FinishWithBothBoxesUntickedOnlyCloses) {
  installAll();
  // Both boxes start ticked, so a click on each clears it.
  clickOn(wizard, wizard.CheckBox1);
  clickOn(wizard, wizard.CheckBox2);
  EXPECT_FALSE(wizard.CheckBox1.checked() || wizard.CheckBox2.checked());
  finish();
  EXPECT_TRUE(h.app.terminated());
  EXPECT_FALSE(fs::exists(*sys::desktopFolder() / setup::desktopLauncher()));
}

TEST_F(InstallerWindows, FinishMakesTheDesktopLauncher) {
  installAll();
  clickOn(wizard, wizard.CheckBox2);  // starting the game is the window test's part
  finish();
  EXPECT_TRUE(h.app.terminated());
  EXPECT_TRUE(fs::exists(*sys::desktopFolder() / setup::desktopLauncher()));
}

}  // namespace

namespace {

// The parameter is the number of steps taken before closing: 0 to 2 stop on that page, 3 has the
// copying under way.
class ClosingTheInstaller : public setup_test::InstallerWindows, public testing::WithParamInterface<int> {};

TEST_P(ClosingTheInstaller, TheCloseBoxEndsItOnAnyPage) {
  for (int page = 0; page < GetParam(); ++page) next();
  if (GetParam() == 3) h.app.runFor(10);  // copying
  backend::Event e;
  e.type = backend::EventType::CloseRequest, e.window = wizard.windowId();
  // The request goes through the backend's event queue, as from a real window, and takes effect
  // when settle() works the queue off.
  h.backend->post(e);
  h.settle();
  // No question is answered here, even during the copying: the close box ends the program
  // directly, where Zakończ would ask first.
  EXPECT_TRUE(h.app.terminated());
  EXPECT_TRUE(messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Pages, ClosingTheInstaller, testing::Values(0, 1, 2, 3));

}  // namespace

namespace {

TEST_F(InstallerWindows, PictureButtonsShowTheHandPointer) {
  const gfx::Bitmap hand = setup::setupPicture("CurHand");
  const gfx::Bitmap arrow = setup::setupPicture("CurArrow");
  const ui::Point over = centre(wizard.Image6);
  h.move(wizard, over.x, over.y);
  h.settle();
  EXPECT_TRUE(h.backend->cursor() == hand);
  EXPECT_EQ(h.backend->cursorHotSpot(), (gfx::Point{7, 1}));
  // This point lies well away from Image6, whose corner is at 368, 397, so the pointer has to
  // change back.
  h.move(wizard, 20, 200);
  h.settle();
  EXPECT_TRUE(h.backend->cursor() == arrow);
}

}  // namespace
