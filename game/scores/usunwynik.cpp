/*
 * Builds and runs the dialog that puts one level's scores back to their defaults. A released
 * button is acted on in the timer tick, which looks at the pressed looks to tell which answer was
 * given. ResetDone splits an opening into two phases, question and notice, and decides which
 * buttons a mouse move over the background may restore.
 */
#include "game/scores/usunwynik.h"

#include <array>
#include <utility>
#include <vector>

#include "game/scores/score_store.h"
#include "game/scores/wyniki.h"
#include "game/toolkit/controls.h"
#include "game/toolkit/own_pictures.h"
#include "platform/sys/cp1250.h"
#include "platform/ui/application.h"

namespace scores {
namespace {

namespace anchors = toolkit::anchors;
using toolkit::ButtonNames;
using toolkit::ButtonPlace;

constexpr auto kQuestion = "Jesteś pewny, że chcesz skasować wyniki?"_cp;
constexpr auto kNotice = "Wyniki zostały poprawnie usumięte"_cp;

}  // namespace

TDelWynik::TDelWynik(ui::Application& app, toolkit::ScreenHost& host)
    : SkinnedScreen(host, {}, app, "DelWynik", "Skasuj wyniki", 326, 124) {
  addBackground({1, 24, 324, 99});
  Label1 = &add<ui::Label>("Label1");
  Label1->setAutoSize(false);
  Label1->setFont(toolkit::makeFont("MS Sans Serif", -11, true, gfx::colors::white));
  Label1->setTransparent(true);
  Label1->setAnchors(anchors::Top);
  Label1->setAlignment(ui::TextAlign::Center);
  Label1->setCaption(kQuestion.str());
  Label1->setBounds(8, 40, 313, 13);
  tak = &addButton(ButtonNames::suffixed("tak"), ButtonPlace::of({72, 80, 49, 26}, {71, 80, 52, 26}, anchors::Top));
  Nie = &addButton(ButtonNames::suffixed("Nie"), ButtonPlace::of({200, 80, 59, 28}, {199, 80, 62, 28}, anchors::Top));
  ok = &addButton(ButtonNames::suffixed("ok"), {{137, 82, 53, 24}, {135, 82, 55, 24}, {136, 82, 55, 24}, anchors::Top});
  ok->idle().hide();
  addChrome("PasekUsunwynik", "Skasuj wyniki", CursorKeeper::None);

  // The design client area is 326 x 124.
  keepOneSize(kWidth, kHeight);
  loadPicturesNotingFailure([this] { FormCreate(); }, host_.CreationFailures);
}

void TDelWynik::FormCreate() {
  // Renamed in this order: the background, then OK, yes and no.
  std::vector<toolkit::OwnPicture> pictures{toolkit::OwnPicture::jpeg(*tlo, "Wyjscie")};
  for (const auto& [button, base] : {std::pair{ok, "ok"}, {tak, "tak"}, {Nie, "nie"}})
    toolkit::addOwnLooks(pictures, *button, base, toolkit::LookOrder::HoveredFirst);
  toolkit::loadOwnPictures(pictures);
}

void TDelWynik::Open() {
  // The caption is not set here: OK and Dismiss put the question back as they close.
  ResetDone = false;
  tak->idle().show();
  Nie->idle().show();
  ok->idle().hide();
  show();
}

void TDelWynik::Dismiss() {
  if (!visible()) return;
  // Stops a tick still pending from a released button, which would otherwise carry out the answer
  // after closing.
  Timer1.setEnabled(false);
  for (toolkit::SkinnedButton* b : {tak, Nie, ok}) b->showIdle();
  Label1->setCaption(kQuestion.str());
  hide();
}

void TDelWynik::ResetTable(std::string_view keyPath) {
  // The write comes first: if it throws, the labels and buttons still show the question and
  // ResetDone stays false, so yes can be tried again.
  ScoreStore().WriteDefaultScores(keyPath);
  Label1->setCaption(kNotice.str());
  tak->idle().hide();
  Nie->idle().hide();
  ok->idle().show();
  TfWyniki& scores = host_.scoreScreen();
  // Must match the points WriteDefaultScores stores, since the table is not read back.
  constexpr std::array<const char*, TfWyniki::kRows> kPoints{"6", "5", "4", "3", "2", "1"};
  for (int i = 0; i < TfWyniki::kRows; ++i) {
    scores.lKsywa[i]->setCaption("Anonim");
    scores.lPunkt[i]->setCaption(kPoints[i]);
  }
}

void TDelWynik::tloMouseMove() {
  // Restoring the wrong set would bring back buttons the current phase has hidden.
  if (ResetDone) {
    ok->showIdle();
  } else {
    tak->showIdle();
    Nie->showIdle();
  }
}

void TDelWynik::Timer1Timer() {
  // The timer, single-shot, is off already: a table that cannot be written is reported once.
  if (tak->pressed().visible()) {
    tak->showIdle();
    // The level shown now, not when the dialog opened.
    TfWyniki& scores = host_.scoreScreen();
    // Same order as kLevelKeys: with pSredni visible, level is 1 and the key ending in 2 is reset.
    const std::array<ui::Image*, 3> titles{scores.pLatwy, scores.pSredni, scores.pTrudny};
    for (std::size_t level = 0; level < titles.size(); ++level)
      if (titles[level]->visible()) ResetTable(kLevelKeys[level]);
    ResetDone = true;
  }
  if (Nie->takePress()) hide();
  if (ok->takePress()) {
    Label1->setCaption(kQuestion.str());
    hide();
  }
}

}  // namespace scores
