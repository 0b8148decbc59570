/*
 * Runs the removal as a small state machine on the window's thread. Dalej calls the remover's
 * start(), and only if that gives `ready` does the timer begin; each timer event then takes one
 * line of the list, and the last one leads to finishRemoval(). RemovalPending decides whether
 * Zakończ asks first or closes at once.
 */
#include "setup/uninstaller/install.h"

#include "platform/sys/cp1250.h"
#include "platform/ui/application.h"
#include "setup/common/pytanie.h"
#include "setup/common/uninstall_entry.h"

namespace setup::uninstaller {
namespace {

constexpr int kTextLeft = 48;

}  // namespace

TForm1::TForm1(ui::Application& app, std::filesystem::path ownFolder)
    : SetupForm(app, "Form1", "Tramvel 2.0 - instalator"),
      Image5(addPictureButton(*this, "Image5", "BtnWstecz", 264, 396)),
      Image6(addPictureButton(*this, "Image6", "BtnDalej", 368, 397)),
      Image7(addPictureButton(*this, "Image7", "BtnZakoncz", 496, 395)),
      Label1(addText(*this, "Label1", "Witamy w deinstalatorze gry Tramvel 2.0. Mamy nadzieję,"_cp, kTextLeft, 110)),
      Label2(addText(*this, "Label2", "że gra spełniła wasze oczekiwania. Kliknij przycisk << Dalej >>,"_cp, kTextLeft,
                     132)),
      Label3(addText(*this, "Label3", "aby zacząć deinstalację gry."_cp, kTextLeft, 154)),
      Label12(addText(*this, "Label12", "Usuwany plik:"_cp, kTextLeft, 104)),
      Label13(addText(*this, "Label13", "", kTextLeft, 124)),
      Panel1(add<SunkenPanel>("Panel1")),
      CGauge1(Panel1.add<ui::Gauge>("CGauge1")),
      Instalacja(addTimer("Instalacja", 1, false)),
      ownFolder_(std::move(ownFolder)) {
  // The first line is right-aligned over the width of the lines under it.
  Label1.setAutoSize(false);
  Label1.setAlignment(ui::TextAlign::Right);
  Label1.setWidth(Label2.width());
  Panel1.setBounds(kTextLeft, 156, 504, 26);
  CGauge1.setBounds(2, 2, 500, 22);
  CGauge1.setForeColor(gfx::Color(0x1F, 0x6F, 0xD1));
  CGauge1.setBackColor(gfx::colors::black);
  // A placeholder until Image6Click sets the real number of lines.
  CGauge1.setMaxValue(157);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Image5, &Label12, &Label13, &Panel1}) c->hide();

  Image6.onClick = [this] { Image6Click(); };
  Image7.onClick = [this] { Image7Click(); };
  Instalacja.onTimer = [this] { InstalacjaTimer(); };
  onClose = [this] { this->app().terminate(); };
  FormCreate();
}

// Pending from the outset, so Zakończ asks even before Dalej was clicked.
void TForm1::FormCreate() { RemovalPending = true; }

void TForm1::Image6Click() {
  // The counter passes 1 once, so a further click cannot start the remover again.
  if (++NextClicks != 1) return;
  Image6.hide();
  Label12.show();
  Label13.show();
  Panel1.show();
  // An installation without the administrator's rights keeps its entry in the user's hive.
  sys::Registry machine(sys::Hive::LocalMachine);
  sys::Registry user(sys::Hive::CurrentUser);
  const Remover::Outcome outcome =
      remover_.start(hiveWithEntry(machine, user) == sys::Hive::CurrentUser ? user : machine, ownFolder_);
  if (outcome != Remover::Outcome::ready) {
    // Nothing was deleted; the window says so and Zakończ simply ends.
    Label12.hide();
    Label13.hide();
    Panel1.hide();
    Label2.hide();
    Label3.hide();
    Label1.setCaption("Nie usunięto żadnego pliku."_cp);
    // With nothing left to do, Zakończ now closes without the question.
    RemovalPending = false;
    tell(app(), remover_.startMessage(outcome));
    return;
  }
  // One unit for each line, matching the single addProgress in a timer event: 40 lines fill the
  // bar in 40 events.
  CGauge1.setMaxValue(remover_.count());
  Instalacja.setEnabled(true);
  Label1.hide();
  Label2.hide();
  Label3.hide();
}

void TForm1::InstalacjaTimer() {
  if (remover_.done()) {  // an empty list: nothing to delete
    finishRemoval();
    return;
  }
  const Remover::Step step = remover_.tick();
  Label13.setCaption(step.shown);
  if (step.failed) {
    // Stopped before the message, so no further line is taken while it is up.
    Instalacja.setEnabled(false);
    tell(app(), "BŁĄD PODCZAS USUWANIA PLIKÓW"_cp);
  }
  CGauge1.addProgress(1);
  if (step.last) finishRemoval();
}

void TForm1::finishRemoval() {
  Label12.setCaption("Trwa usuwanie katalogów..."_cp);
  Label13.setCaption("");
  // Releases the game's lock and clears the folders, so it must come after the last tick().
  remover_.finish();
  Label1.setCaption("Deinstalacja gry zakończona pomyślnie"_cp);
  Label1.show();
  Label13.hide();
  Label12.hide();
  Panel1.hide();
  RemovalPending = false;
  // Otherwise the next timer event would find the remover done and run this method again.
  Instalacja.setEnabled(false);
  // Read after the work is over, when the skipped lines are complete; an empty report shows no
  // second message.
  if (const std::string report = remover_.report(); !report.empty()) tell(app(), report);
}

// Needs connect() to have been called: the question window is dereferenced here without a check.
void TForm1::Image7Click() {
  if (RemovalPending) {
    app().showModal(*question_);
    return;
  }
  close();
}

}  // namespace setup::uninstaller
