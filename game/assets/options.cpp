#include "game/assets/options.h"

#include "game/shell/controls.h"
#include "game/shell/resources.h"
#include "platform/sys/cp1250.h"
#include "platform/ui/application.h"

namespace assets {
namespace {

namespace anchors = shell::anchors;
using shell::makeFont;
using shell::skinPicture;

constexpr gfx::Color kSilver{192, 192, 192};

// Captions are white bold Arial unless a label says otherwise.
const gfx::Font kCaption = makeFont("Arial", 19, true, gfx::colors::white);
const gfx::Font kHeading = makeFont("Arial", 27, true, kSilver);
const gfx::Font kTrack = makeFont("Courier New", 27, true, gfx::colors::white);

ui::Label& label(ui::Control& parent, const char* name, ui::Point at, std::string caption,
                 const gfx::Font& f = kCaption, ui::Anchors a = anchors::TopLeft, bool visible = true) {
  return shell::captionLabel(parent, name, at, std::move(caption), f, a, visible);
}

}  // namespace

// Sizes are those of the pictures; the music controls start as "Brak Muzyki"
// shows them, the effects on.
TfOptions::TfOptions(ui::Control* parent, std::string name)
    : ui::Frame(parent, std::move(name)),
      tlo(add<ui::Image>("tlo")),
      Label5(label(*this, "Label5", {56, 8}, "Muzyka", kHeading)),
      Label6(label(*this, "Label6", {368, 8}, "Efekty", kHeading, anchors::TopRight)),
      Label1(label(*this, "Label1", {48, 56}, "Brak Muzyki")),
      Label2(label(*this, "Label2", {48, 112}, "Losowo")),
      Label3(label(*this, "Label3", {48, 170}, "Odtwarzane osobno")),
      Yeach(skinPicture(*this, "Yeach", {16, kMusicRowTops[0], 24, 24}, anchors::TopLeft)),
      Label8(label(*this, "Label8", {360, 56}, "Włączone"_cp, kCaption, anchors::TopRight)),
      Label7(label(*this, "Label7", {360, 112}, "Wyłączone"_cp, kCaption, anchors::TopRight)),
      Yeach2(skinPicture(*this, "Yeach2", {328, kEffectsRowTops[0], 24, 24}, anchors::TopRight)),
      Left_deactiv(skinPicture(*this, "Left_deactiv", {48, 208, 21, 31}, anchors::TopLeft, false)),
      Left_activ(skinPicture(*this, "Left_activ", {48, 208, 21, 31}, anchors::TopLeft, false)),
      Left_click(skinPicture(*this, "Left_click", {48, 208, 21, 31}, anchors::TopLeft, false)),
      Label4(label(*this, "Label4", {80, 208}, "Utwór"_cp, kTrack, anchors::TopLeft, false)),
      Label9(label(*this, "Label9", {176, 208}, "1", kTrack, anchors::TopLeft, false)),
      Right_deactiv(skinPicture(*this, "Right_deactiv", {208, 208, 21, 31}, anchors::TopLeft, false)),
      Right_activ(skinPicture(*this, "Right_activ", {208, 208, 21, 31}, anchors::TopLeft, false)),
      Right_click(skinPicture(*this, "Right_click", {208, 208, 21, 31}, anchors::TopLeft, false)),
      Label10(label(*this, "Label10", {80, 248}, "Odtwórz"_cp, kCaption, anchors::TopLeft, false)),
      ok_deactiv(skinPicture(*this, "ok_deactiv", {48, 346, 53, 24}, anchors::BottomLeft)),
      ok_activ(skinPicture(*this, "ok_activ", {48, 346, 55, 24}, anchors::BottomLeft, false)),
      ok_click(skinPicture(*this, "ok_click", {48, 346, 55, 24}, anchors::BottomLeft, false)),
      anuluj_deactiv(skinPicture(*this, "anuluj_deactiv", {334, 330, 80, 28}, anchors::BottomRight)),
      anuluj_activ(skinPicture(*this, "anuluj_activ", {334, 330, 86, 28}, anchors::BottomRight, false)),
      anuluj_click(skinPicture(*this, "anuluj_click", {334, 330, 86, 28}, anchors::BottomRight, false)),
      Timer1(addTimer("Timer1", 50, false)) {
  setBounds(0, 0, 477, 376);
  tlo.setAlign(ui::Align::Client);
  tlo.setStretch(true);
  shell::installGameCursor(application().screen());
}

void TfOptions::UseMainWindowLayout() {
  // The smaller size comes first: the right- and bottom-anchored controls follow it,
  // then each moved control takes its own place there.
  setBounds(0, 27, 417, 297);
  constexpr int kKeep = -1;
  struct Move {
    ui::Control& control;
    int left, top;
  };
  const Move moves[] = {
      {ok_deactiv, kKeep, 259},  {ok_activ, 47, 259},     {ok_click, 47, 259},
      {anuluj_deactiv, 274, 251}, {anuluj_activ, 271, 251}, {anuluj_click, 271, 251},
      {Left_deactiv, 148, kKeep}, {Left_activ, 148, kKeep}, {Left_click, 148, kKeep},
      {Right_deactiv, 320, kKeep}, {Right_activ, 320, kKeep}, {Right_click, 320, kKeep},
      {Yeach, 92, kKeep},         {Yeach2, 181, kKeep},     {Label1, 127, kKeep},
      {Label2, 127, kKeep},       {Label3, 127, 160},       {Label4, 177, kKeep},
      {Label5, 134, kKeep},       {Label6, 219, kKeep},     {Label7, 216, kKeep},
      {Label8, 216, kKeep},       {Label9, 264, kKeep},     {Label10, 128, kKeep},
  };
  for (const Move& m : moves)
    m.control.setBounds(m.left == kKeep ? m.control.left() : m.left, m.top == kKeep ? m.control.top() : m.top,
                        m.control.width(), m.control.height());
  Label1.setAlignment(ui::TextAlign::Center);
  Label5.setAlignment(ui::TextAlign::Center);
}

}  // namespace assets
