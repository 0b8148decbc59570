/*
 * Builds the exit question and acts on its answer. The constructor creates the controls from back
 * to front, fits the chrome to the design size, then fixes the window's size and finally loads
 * seven pictures into controls that must already exist. After that, the screen's tick turns a
 * pressed look into ending the program or closing the window.
 */
#include "game/shell/wyjscie.h"

#include <vector>

#include "game/toolkit/controls.h"
#include "game/toolkit/own_pictures.h"
#include "platform/sys/cp1250.h"
#include "platform/ui/application.h"

namespace shell {

TWyjsciok::TWyjsciok(ui::Application& app, toolkit::ScreenHost& host)
    : SkinnedScreen(host, {}, app, "Wyjsciok", "Chcesz Wyjść ?"_cp, 344, 142) {
  addBackground({1, 24, 342, 117});
  Label1 = &add<ui::Label>("Label1");
  Label1->setAutoSize(false);
  Label1->setFont(toolkit::makeFont("MS Sans Serif", -13, true, gfx::colors::white));
  Label1->setTransparent(true);
  Label1->setAnchors(toolkit::anchors::Top);
  Label1->setCaption("Czy napewno chcesz wyjść?"_cp);
  Label1->setBounds(77, 32, 194, 16);
  using Background = toolkit::ButtonGroup::Background;
  tak = &addButton(toolkit::ButtonNames::suffixed("tak"), toolkit::ButtonPlace::of({72, 72, 49, 26}, {71, 72, 52, 26}, toolkit::anchors::Top),
                   toolkit::ButtonGroup::Sounds::HoverOnly, Background::KeepsPressed);
  Nie = &addButton(toolkit::ButtonNames::suffixed("Nie"), toolkit::ButtonPlace::of({216, 72, 59, 28}, {215, 72, 62, 28}, toolkit::anchors::Top),
                   toolkit::ButtonGroup::Sounds::HoverAndClick, Background::KeepsPressed);
  addChrome("PasekWyjscie", "Wyjście"_cp, CursorKeeper::EveryMillisecond);

  // The design client area is 344 x 142.
  keepOneSize(kWidth, kHeight);
  loadPicturesNotingFailure([this] { FormCreate(); }, host_.CreationFailures);
}

void TWyjsciok::FormCreate() {
  toolkit::installGameCursor(application().screen());
  std::vector<toolkit::OwnPicture> pictures;
  // Loading stops at the first picture that fails, so the order decides what is lost: if the idle
  // look of Nie cannot be read, its other two looks and the background stay empty.
  toolkit::addOwnLooks(pictures, *tak, "tak", toolkit::LookOrder::IdleFirst);
  toolkit::addOwnLooks(pictures, *Nie, "nie", toolkit::LookOrder::IdleFirst);
  pictures.push_back(toolkit::OwnPicture::jpeg(*tlo, "Wyjscie"));
  toolkit::loadOwnPictures(pictures);
}

void TWyjsciok::Timer1Timer() {
  // takePress also brings the idle look back, so one press is acted on once.
  if (tak->takePress()) application().terminate();
  if (Nie->takePress()) close();
}

}  // namespace shell
