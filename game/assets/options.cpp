#include "game/assets/options.h"

#include "game/shell/resources.h"
#include "platform/sys/cp1250.h"
#include "platform/ui/application.h"

namespace assets {
namespace {

constexpr ui::Anchors kTopLeft{true, true, false, false};
constexpr ui::Anchors kTopRight{false, true, true, false};
constexpr ui::Anchors kBottomLeft{true, false, false, true};
constexpr ui::Anchors kBottomRight{false, false, true, true};

constexpr gfx::Color kSilver{192, 192, 192};

gfx::Font font(const char* name, int height, gfx::Color color) {
  gfx::Font f;
  f.name = name, f.height = height, f.bold = true, f.color = color;
  return f;
}

// Captions are white bold Arial unless a label says otherwise.
const gfx::Font kCaption = font("Arial", 19, gfx::colors::white);
const gfx::Font kHeading = font("Arial", 27, kSilver);
const gfx::Font kTrack = font("Courier New", 27, gfx::colors::white);

ui::Label& label(ui::Control& parent, const char* name, ui::Point at, std::string caption,
                 const gfx::Font& f = kCaption, ui::Anchors a = kTopLeft, bool visible = true) {
  auto& l = parent.add<ui::Label>(name);
  l.setBounds(at.x, at.y, 0, 0);
  l.setAnchors(a);
  l.setTransparent(true);
  l.setFont(f);
  l.setCaption(std::move(caption));
  l.setVisible(visible);
  return l;
}

ui::Image& picture(ui::Control& parent, const char* name, ui::Rect r, ui::Anchors a, bool visible = true) {
  auto& i = parent.add<ui::Image>(name);
  i.setBounds(r);
  i.setAnchors(a);
  i.setAutoSize(true);
  i.setTransparent(true);
  i.setVisible(visible);
  return i;
}

}  // namespace

// Sizes are those of the pictures; the music controls start as "Brak Muzyki"
// shows them, the effects on.
TfOptions::TfOptions(ui::Control* parent, std::string name)
    : ui::Frame(parent, std::move(name)),
      tlo(add<ui::Image>("tlo")),
      Label5(label(*this, "Label5", {56, 8}, "Muzyka", kHeading)),
      Label6(label(*this, "Label6", {368, 8}, "Efekty", kHeading, kTopRight)),
      Label1(label(*this, "Label1", {48, 56}, "Brak Muzyki")),
      Label2(label(*this, "Label2", {48, 112}, "Losowo")),
      Label3(label(*this, "Label3", {48, 170}, "Odtwarzane osobno")),
      Yeach(picture(*this, "Yeach", {16, kMusicRowTops[0], 24, 24}, kTopLeft)),
      Label8(label(*this, "Label8", {360, 56}, "Włączone"_cp, kCaption, kTopRight)),
      Label7(label(*this, "Label7", {360, 112}, "Wyłączone"_cp, kCaption, kTopRight)),
      Yeach2(picture(*this, "Yeach2", {328, kEffectsRowTops[0], 24, 24}, kTopRight)),
      Left_deactiv(picture(*this, "Left_deactiv", {48, 208, 21, 31}, kTopLeft, false)),
      Left_activ(picture(*this, "Left_activ", {48, 208, 21, 31}, kTopLeft, false)),
      Left_click(picture(*this, "Left_click", {48, 208, 21, 31}, kTopLeft, false)),
      Label4(label(*this, "Label4", {80, 208}, "Utwór"_cp, kTrack, kTopLeft, false)),
      Label9(label(*this, "Label9", {176, 208}, "1", kTrack, kTopLeft, false)),
      Right_deactiv(picture(*this, "Right_deactiv", {208, 208, 21, 31}, kTopLeft, false)),
      Right_activ(picture(*this, "Right_activ", {208, 208, 21, 31}, kTopLeft, false)),
      Right_click(picture(*this, "Right_click", {208, 208, 21, 31}, kTopLeft, false)),
      Label10(label(*this, "Label10", {80, 248}, "Odtwórz"_cp, kCaption, kTopLeft, false)),
      ok_deactiv(picture(*this, "ok_deactiv", {48, 346, 53, 24}, kBottomLeft)),
      ok_activ(picture(*this, "ok_activ", {48, 346, 55, 24}, kBottomLeft, false)),
      ok_click(picture(*this, "ok_click", {48, 346, 55, 24}, kBottomLeft, false)),
      anuluj_deactiv(picture(*this, "anuluj_deactiv", {334, 330, 80, 28}, kBottomRight)),
      anuluj_activ(picture(*this, "anuluj_activ", {334, 330, 86, 28}, kBottomRight, false)),
      anuluj_click(picture(*this, "anuluj_click", {334, 330, 86, 28}, kBottomRight, false)),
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
