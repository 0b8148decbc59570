#include "game/scores/wygrana.h"

#include <algorithm>

#include "game/scores/score_store.h"

#include "game/toolkit/controls.h"
#include "game/toolkit/resources.h"
#include "platform/sys/cp1250.h"
#include "platform/ui/application.h"

namespace scores {
namespace {

namespace anchors = toolkit::anchors;
using toolkit::skinPicture;

// White bold Arial, 19 pixels high; the labels take the size of their text.
ui::Label& label(ui::Control& parent, const char* name, ui::Point at, std::string caption) {
  return toolkit::captionLabel(parent, name, at, std::move(caption),
                             toolkit::makeFont("Arial", 19, true, gfx::colors::white), anchors::Bottom);
}

ui::Edit& nameField(ui::Control& parent) {
  auto& e = parent.add<ui::Edit>("eWpis");
  e.setBounds(191, 254, 121, 24);
  e.setAnchors(anchors::Bottom);
  e.setMaxLength(TfWygrana::kMaxNameLength);
  return e;
}

}  // namespace

TfWygrana::TfWygrana(ui::Control* parent, toolkit::ScreenHost& host, int level)
    : SkinnedScreen(host, {}, parent, "fWygrana1") {
  setBounds(0, 0, 515, 326);
  addBackground();
  // The desk is laid under the name and points wherever their anchors take them.
  Biurko = &addUnderlay("Biurko", "Biurko", {16, 16, 16, 16});
  // The title's design size is that of the title pictures, centred on the frame.
  Gratulacje = &skinPicture(*this, "Gratulacje", {47, 16, 420, 110}, anchors::Top);
  lPunkty = &label(*this, "lPunkty", {347, 222}, "Punkty");
  lpunktos = &label(*this, "lpunktos", {367, 254}, "");
  lImie = &label(*this, "lImie", {191, 222}, level == 1 ? ("Imię"_cp).str() : ("Imię, Ksywka"_cp).str());
  eWpis = &nameField(*this);
  ok = &addButton(toolkit::ButtonNames::suffixed("ok"),
                  toolkit::ButtonPlace::of({231, 294, 53, 24}, {229, 294, 55, 24}, anchors::Bottom));
  eWpis->onKeyUp = [this](int& key) { eWpisKeyUp(key); };
  placeDesk();
}

void TfWygrana::resized(ui::Size oldSize) {
  SkinnedScreen::resized(oldSize);
  placeDesk();
}

void TfWygrana::placeDesk() {
  if (!ok) return;  // still being built
  // A margin round the captions, the field and OK; the desk runs on past the
  // bottom edge as the table it stands for.
  const ui::Rect name = eWpis->bounds(), points = lPunkty->bounds(), button = ok->idle().bounds();
  const int left = std::min({lImie->left(), name.left, button.left}) - 26;
  const int right = std::max({points.right(), lpunktos->bounds().right(), button.right()}) + 40;
  const int top = std::min(lImie->top(), points.top) - 16;
  Biurko->setBounds(left, top, right - left, std::max(height() - top + 12, button.bottom() - top + 24));
}

void TfWygrana::LoadPictures(toolkit::PictureLoader& loader) {
  loader.loadLooks(*ok, "ok", toolkit::kCapitalLooks);
  loader.load(*tlo, "wygrana.jpg");
}

void TfWygrana::Confirm() {
  ui::Control* screen = host_.currentLevelControl();
  if (!screen) return;
  // An empty name leaves without entering the result. A failure is shown and the overlay stays.
  if (!eWpis->text().empty())
    ScoreStore().InsertScore(kLevelKeys[host_.CurrentLevel - 1], eWpis->text(), lpunktos->caption());
  screen->hide();
  hide();
}

void TfWygrana::Timer1Timer() {
  if (ok->takePress()) Confirm();
}

void TfWygrana::eWpisKeyUp(int& key) {
  if (key == ui::key::Enter) return Confirm();
  if (key != ui::key::Escape) return;
  if (ui::Control* screen = host_.currentLevelControl()) {
    screen->hide();
    hide();
  }
}

}  // namespace scores
