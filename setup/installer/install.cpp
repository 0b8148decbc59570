/*
 * Runs the installer's wizard as one window whose pages are sets of controls shown and hidden
 * around PageNo. Image6Click moves forward and Image5Click back; a refused step puts PageNo back,
 * so it keeps matching the page on screen. The step to page 2 loads lists_, and the step to page 3
 * builds copier_ from them and starts the timer, which then copies one file per tick. After the
 * last file completeInstallation registers the game, removes the package and sets Finished, which
 * turns Image7Click from asking into leaving. connect must come before any click that uses the
 * other two windows.
 */
#include "setup/installer/install.h"

#include "platform/sys/cp1250.h"
#include "platform/sys/path.h"
#include "platform/ui/application.h"
#include "setup/common/launchers.h"
#include "setup/common/pytanie.h"
#include "setup/common/uninstall_entry.h"
#include "setup/installer/package_removal.h"
#include "setup/installer/przegladaj.h"

namespace setup {
namespace {

constexpr gfx::Color kTeamBlue{0x15, 0x4F, 0x9E};
// Left edge shared by the pages' texts. GroupBox1 starts 8 further left, at 40, so Edit1 at 12
// inside it lands at 52, close to the text.
constexpr int kTextLeft = 48;

}  // namespace

// The members are references bound in the order the class declares them, so GroupBox1 must stay
// declared before Edit1 and Image8, and Panel1 before CGauge1, because each parent is used to
// create its children. The gauge leaves a rim of 2 on each side of its panel: 500 by 22 inside 504
// by 26.
TForm1::TForm1(ui::Application& app, sys::Folder work)
    : SetupForm(app, "Form1", "Tramvel 2.0 - instalator"),
      Image5(addPictureButton(*this, "Image5", "BtnWstecz", 264, 396)),
      Image6(addPictureButton(*this, "Image6", "BtnDalej", 368, 397)),
      Image7(addPictureButton(*this, "Image7", "BtnZakoncz", 496, 395)),
      Label1(addText(*this, "Label1", "Witamy! Dziękujemy za rozpoczęcie instalacji programu"_cp, kTextLeft, 104)),
      Label2(addText(*this, "Label2", "Tramvel 2.0 ."_cp, kTextLeft, 104, true)),
      Label3(addText(*this, "Label3", "Zapewniamy państwa, że nasz produkt jest najlepszy na rynku (2006) "_cp, kTextLeft,
                     136)),
      Label4(addText(*this, "Label4", "Jesteśmy pewni, że ten produkt Was zainteresuje"_cp, kTextLeft, 158)),
      Label5(addText(*this, "Label5", "Zapraszamy do instalacji"_cp, kTextLeft, 180)),
      Label6(addText(*this, "Label6", "Zespół "_cp, 488, 208)),
      Label7(addText(*this, "Label7", "Ostrewo Team"_cp, 488, 208, true, kTeamBlue)),
      Label8(addText(*this, "Label8", "Wybierz folder do którego ma być zainstalowana gra."_cp, kTextLeft, 104)),
      Label9(addText(*this, "Label9", "Tramvel 2.0 potrzebuje około 15.00 MB wolnego miejsca na dysku"_cp, kTextLeft,
                     216)),
      GroupBox1(addAt<ui::GroupBox>(*this, "GroupBox1", {kTextLeft - 8, 132, 496, 60})),
      Edit1(addAt<ui::Edit>(GroupBox1, "Edit1", {12, 21, 352, 21})),
      Image8(addPictureButton(GroupBox1, "Image8", "BtnPrzegladaj", 376, 18)),
      Label10(addText(*this, "Label10", "Kliknij \"Dalej\" aby rozpocząć instalację"_cp, kTextLeft, 104)),
      Label12(addText(*this, "Label12", "Kopiowany plik:"_cp, kTextLeft, 104)),
      Label13(addText(*this, "Label13", "", kTextLeft, 124)),
      Panel1(addAt<SunkenPanel>(*this, "Panel1", {kTextLeft, 156, 504, 26})),
      CGauge1(addAt<ui::Gauge>(Panel1, "CGauge1", {2, 2, 500, 22})),
      Label11(addText(*this, "Label11", "Instalator pomyślnie zainstalował grę."_cp, kTextLeft, 104)),
      Label14(addText(*this, "Label14", "Naciśnij przycisk \"Zakończ\" aby zamknąć instalator."_cp, kTextLeft, 126)),
      CheckBox1(addAt<ui::CheckBox>(*this, "CheckBox1", {kTextLeft, 172, 260, 17})),
      CheckBox2(addAt<ui::CheckBox>(*this, "CheckBox2", {kTextLeft, 196, 260, 17})),
      Instalacja(addTimer("Instalacja", 1, false)),
      work_(std::move(work)) {
  // "Tramvel 2.0 ." ends the welcome's first line; the team signs below, right of centre.
  Label2.setLeft(Label1.left() + Label1.width() + 3);
  // The 488 given to Label6 at creation is replaced here: it ends where Label7 begins, so a width
  // of 50 would put it at 438.
  Label6.setLeft(Label7.left() - Label6.width());
  GroupBox1.setCaption(" Wybierz folder "_cp);
  GroupBox1.setColor(gfx::colors::white);
  Edit1.setText("C:\\Program Files\\Tramvel 2.0\\");
  CGauge1.setForeColor(gfx::Color(0x1F, 0x6F, 0xD1));
  CGauge1.setBackColor(gfx::colors::black);
  // Holds only until the ready page opens, when the number of targets replaces it.
  CGauge1.setMaxValue(238);
  CheckBox1.setCaption("Utwórz skrót na pulpicie"_cp);
  CheckBox1.setChecked(true);
  CheckBox2.setCaption("Uruchom program Tramvel 2.0"_cp);
  CheckBox2.setChecked(true);

  // What stays visible is the welcome page with Dalej and Zakończ; Wstecz is hidden because no
  // page comes before the first.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Image5, &Label8, &Label9, &GroupBox1, &Label10, &Label12,
                                                             &Label13, &Panel1, &Label11, &Label14, &CheckBox1,
                                                             &CheckBox2})
    c->hide();

  Image5.onClick = [this] { Image5Click(); };
  Image6.onClick = [this] { Image6Click(); };
  Image7.onClick = [this] { Image7Click(); };
  Image8.onClick = [this] { Image8Click(); };
  Instalacja.onTimer = [this] { InstalacjaTimer(); };
  onClose = [this] { this->app().terminate(); };
  FormCreate();
}

// Only the addresses are kept, so both windows must live as long as the wizard can be clicked.
// Until this call question_ and browser_ are null, and Image7Click and Image8Click use them
// unchecked.
void TForm1::connect(TForm2& question, TFPrzegladaj& browser) {
  question_ = &question;
  browser_ = &browser;
  browser.setOwner(this);
  browser.onChosen = [this](const std::string& folder) { Edit1.setText(folder); };
}

void TForm1::FormCreate() { copier_.reset(); }

void TForm1::showWelcome(bool on) {
  for (ui::Control* c : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7}) c->setVisible(on);
}

void TForm1::showFolderPage(bool on) {
  // The list type is spelled out because the controls differ in class; showWelcome has labels only
  // and can let it be deduced.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label8, &Label9, &GroupBox1}) c->setVisible(on);
}

void TForm1::Image6Click() {
  ++PageNo;
  switch (PageNo) {
    case 1:
      Image5.show();
      showFolderPage(true);
      showWelcome(false);
      break;
    case 2: {
      // The folder is the page's own answer: a wrong one is told about here.
      if (const std::string why = whyFolderIsRefused(Edit1.text()); !why.empty()) {
        // Without this step back the next Dalej would enter case 3 while the folder page is still
        // shown.
        PageNo = 1;
        tell(app(), why);
        return;
      }
      // The lists are read again each time the ready page is entered from the folder page, and
      // lists_ changes only when both could be read.
      LoadedLists loaded = loadCopyLists(work_);
      if (!loaded.error.empty()) {
        // Stays on the folder page, which is still the one shown.
        PageNo = 1;
        tell(app(), loaded.error);
        return;
      }
      lists_ = std::move(loaded.lists);
      // One unit per target: with 40 targets each tick fills a fortieth of the bar.
      CGauge1.setMaxValue(static_cast<int>(lists_.targets.size()));
      Label10.show();
      Image5.show();
      showFolderPage(false);
      break;
    }
    case 3: {
      // Copier requires lists that passed this check. It also covers what the folder page did not
      // test, such as empty lists or lists of different lengths.
      const std::string why = whyCopyingCannotStart(Edit1.text(), lists_);
      if (!why.empty()) {
        PageNo = 2;
        tell(app(), why);
        return;
      }
      // A new Copier starts at file 0. It gets copies, since work_ is needed again when the
      // package is removed.
      copier_.emplace(work_, Edit1.text(), lists_);
      CGauge1.setProgress(0);
      Label12.show();
      Label13.show();
      Panel1.show();
      Instalacja.setEnabled(true);
      Label10.hide();
      Label11.hide();
      // With Wstecz and Dalej both hidden, PageNo stays 3 during the copying and only Zakończ can
      // be clicked.
      Image5.hide();
      Image6.hide();
      break;
    }
    default: break;
  }
}

// Reached only from pages 1 and 2, as Wstecz is hidden on the others, so the new PageNo is 0 or 1.
void TForm1::Image5Click() {
  --PageNo;
  switch (PageNo) {
    case 0:
      showWelcome(true);
      Image5.hide();
      showFolderPage(false);
      break;
    case 1:
      Image5.show();
      showFolderPage(true);
      Label10.hide();
      Label11.hide();
      break;
    default: break;
  }
}

void TForm1::Image8Click() {
  // The folder list can only open at a folder that exists.
  work_.createDirectories(Edit1.text());
  browser_->open(Edit1.text());
}

void TForm1::InstalacjaTimer() {
  // tick() may only be called while files remain. A timer event that arrives after the last file
  // ends here and switches the timer off.
  if (!copier_ || copier_->done()) {
    Instalacja.setEnabled(false);
    return;
  }
  const Copier::Step step = copier_->tick();
  Edit1.setText(copier_->folder());
  Label13.setCaption(step.source);
  if (step.failed) {
    // Stopped before the message, so no further file is copied while the player reads it.
    Instalacja.setEnabled(false);
    tell(app(), copyFailureMessage(step));
  }
  // A failed file counts too, so the bar measures files tried, not files written.
  CGauge1.addProgress(1);
  // A failed copy stops the timer, yet when it was the last file this tick
  // still completes the installation: every other file is in place, and the
  // player has been told which one is missing.
  if (step.last) completeInstallation();
}

// The order matters: the uninstall entry comes first, and if it cannot be written at all the
// function returns before the launchers and the package's removal, leaving Finished false. A value
// in refused means the entry went to the current user's list instead, and the installation goes
// on.
void TForm1::completeInstallation() {
  const std::string folder = copier_->folder();
  try {
    sys::Registry machine(sys::Hive::LocalMachine);
    sys::Registry user(sys::Hive::CurrentUser);
    if (const auto refused = writeUninstallEntryOrFallBack(machine, user, folder, copier_->installedBytes()))
      tell(app(), "Nie można zapisać wpisu gry na liście programów zainstalowanych dla wszystkich użytkowników "
                  "(HKEY_LOCAL_MACHINE):\n"_cp.str() +
                      sys::cp1250::fromUtf8(*refused) +
                      "\n\nWpis zapisano na liście programów bieżącego użytkownika (HKEY_CURRENT_USER); "
                      "grę może odinstalować tylko ten użytkownik."_cp.str());
  } catch (const std::exception& e) {
    Instalacja.setEnabled(false);
    tell(app(), "Nie można zapisać wpisu gry na liście zainstalowanych programów:\n"_cp.str() +
         sys::cp1250::fromUtf8(e.what()) +
         "\n\nInstalacja została przerwana. Pliki gry zostały skopiowane, a pakiet instalacyjny pozostał "
         "na miejscu, więc instalację można powtórzyć."_cp.str());
    return;
  }
  reportLaunchers(sys::resolve(folder));

  CheckBox1.show();
  CheckBox2.show();
  Label11.show();
  Label14.show();
  Label12.hide();
  Label13.hide();
  Panel1.hide();
  Instalacja.setEnabled(false);
  // Deletes the files the installation was made from, so it waits until nothing can send the
  // player back to repeat it.
  removePackage(work_);
  Finished = true;
}

void TForm1::reportLaunchers(const std::filesystem::path& folder) {
  // The game is installed either way: a launcher that could not be made is
  // told about, and the installation goes on to its finish page.
  std::string missing;
  // The two tests differ: for the menu entry any result but saved is reported, for the settings
  // launcher only failed is.
  if (createMenuEntry(folder) != LauncherResult::saved) missing += "\n- skrótu do gry w menu programów"_cp.str();
  if (createSettingsLauncher(folder) == LauncherResult::failed)
    missing += "\n- skrótu do ustawień gry w folderze instalacji"_cp.str();
  if (!missing.empty()) tell(app(), "Gra została zainstalowana, ale nie udało się utworzyć:"_cp.str() + missing);
}

void TForm1::Image7Click() {
  if (!Finished) {
    app().showModal(*question_);
    return;
  }
  // copier_ holds a value here, because Finished is set only after its last tick.
  const auto folder = sys::resolve(copier_->folder());
  // The launcher is tried only when the box is ticked. If the desktop folder is unknown the window
  // stays open, and unticking the box lets the next click pass.
  if (CheckBox1.checked() && createDesktopLauncher(folder) == LauncherResult::noFolder) {
    tell(app(), "Nie można ustalić folderu pulpitu, więc skrót nie zostanie utworzony.\nOdznacz \"Utwórz skrót na pulpicie\", aby zakończyć."_cp);
    return;
  }
  // Comes before close(), whose handler terminates the application.
  if (CheckBox2.checked()) startGame(folder);
  close();
}

}  // namespace setup
