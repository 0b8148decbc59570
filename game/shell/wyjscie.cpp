#include "game/shell/wyjscie.h"

#include <array>
#include <exception>
#include <string>

#include "game/shell/menu.h"
#include "game/shell/resources.h"
#include "platform/sys/cp1250.h"
#include "platform/sys/files.h"
#include "platform/ui/application.h"

namespace shell {
namespace {

constexpr ui::Anchors kTop{false, true, false, false};

// A skin file: the disguised name it is kept under, and the name it is read by.
struct SkinFile {
  const char* stored;
  const char* working;
};

constexpr SkinFile kTakDeactiv{"DATA\\images\\tak DEACTIV.dje", "DATA\\images\\tak DEACTIV.bmp"};
constexpr SkinFile kTakActiv{"DATA\\images\\tak ACTIV.dje", "DATA\\images\\tak ACTIV.bmp"};
constexpr SkinFile kTakClick{"DATA\\images\\tak CLICK.dje", "DATA\\images\\tak CLICK.bmp"};
constexpr SkinFile kNieDeactiv{"DATA\\images\\nie DEACTIV.dje", "DATA\\images\\nie DEACTIV.bmp"};
constexpr SkinFile kNieActiv{"DATA\\images\\nie ACTIV.dje", "DATA\\images\\nie ACTIV.bmp"};
constexpr SkinFile kNieClick{"DATA\\images\\nie CLICK.dje", "DATA\\images\\nie CLICK.bmp"};
constexpr SkinFile kTlo{"DATA\\images\\Wyjscie.djs", "DATA\\images\\Wyjscie.jpg"};

constexpr std::array<SkinFile, 7> kSkinFiles{kTakDeactiv, kTakActiv, kTakClick, kNieDeactiv,
                                             kNieActiv,   kNieClick, kTlo};

// Puts the skin files under their working names while it lives. Every file goes
// back to its stored name, also when a picture fails to load, so none is left
// behind under its working name. Renames that fail (a file missing or already
// renamed) are ignored: the load decides.
class WorkingNames {
 public:
  WorkingNames() {
    for (const SkinFile& f : kSkinFiles) sys::renameFile(f.stored, f.working);
  }
  ~WorkingNames() {
    for (const SkinFile& f : kSkinFiles) sys::renameFile(f.working, f.stored);
  }
  WorkingNames(const WorkingNames&) = delete;
  WorkingNames& operator=(const WorkingNames&) = delete;
};

ui::Shape& borderLine(ui::Control& parent, const char* name, ui::Rect r, ui::Align a) {
  auto& s = parent.add<ui::Shape>(name);
  s.setBounds(r);
  s.setAlign(a);
  return s;
}

}  // namespace

ui::Image& TWyjsciok::picture(const char* name, ui::Rect r, bool visible) {
  auto& i = add<ui::Image>(name);
  i.setBounds(r);
  i.setAnchors(kTop);
  i.setAutoSize(true);
  i.setTransparent(true);
  i.setVisible(visible);
  return i;
}

TWyjsciok::TWyjsciok(ui::Application& app, TfMenu& menu)
    : DialogForm(app, "Wyjsciok", "Chcesz Wyjść ?"_cp, 344, 142),
      menu_(menu),
      buttons_(addTimer("Timer1", 50, false), [this](const std::string& path) { menu_.PlayEffect(path); }),
      tlo(add<ui::Image>("tlo")),
      Label1(add<ui::Label>("Label1")),
      tak_deactiv(picture("tak_deactiv", {72, 72, 49, 26}, true)),
      Nie_deactiv(picture("Nie_deactiv", {216, 72, 59, 28}, true)),
      tak_click(picture("tak_click", {71, 72, 52, 26}, false)),
      tak_activ(picture("tak_activ", {71, 72, 52, 26}, false)),
      Nie_click(picture("Nie_click", {215, 72, 62, 28}, false)),
      Nie_activ(picture("Nie_activ", {215, 72, 62, 28}, false)),
      tak(buttons_.add(tak_deactiv, tak_activ, tak_click, ButtonGroup::Sounds::HoverOnly,
                       ButtonGroup::Background::KeepsPressed)),
      Nie(buttons_.add(Nie_deactiv, Nie_activ, Nie_click, ButtonGroup::Sounds::HoverAndClick,
                       ButtonGroup::Background::KeepsPressed)),
      pasek_tytulu(add<ui::Image>("pasek_tytulu")),
      Shape1(borderLine(*this, "Shape1", {0, 24, 1, 117}, ui::Align::Left)),
      Shape2(borderLine(*this, "Shape2", {0, 141, 344, 1}, ui::Align::Bottom)),
      Shape3(borderLine(*this, "Shape3", {343, 24, 1, 117}, ui::Align::Right)),
      NazwaProgramu(add<ui::Label>("NazwaProgramu")),
      Timer1(*timer("Timer1")),
      Timer2(addTimer("Timer2", 1, true)) {
  tlo.setBounds(1, 24, 342, 117);
  tlo.setAlign(ui::Align::Client);
  tlo.setStretch(true);

  gfx::Font question;
  question.bold = true, question.height = -13, question.color = gfx::colors::white;
  Label1.setAutoSize(false);
  Label1.setFont(question);
  Label1.setTransparent(true);
  Label1.setAnchors(kTop);
  Label1.setCaption("Czy napewno chcesz wyjść?"_cp);
  Label1.setBounds(77, 32, 194, 16);

  pasek_tytulu.setBounds(0, 0, 344, 24);
  pasek_tytulu.setAlign(ui::Align::Top);
  pasek_tytulu.setStretch(true);
  pasek_tytulu.setPicture(loadBitmapResource("PasekWyjscie"));

  gfx::Font title;
  title.bold = true;
  NazwaProgramu.setFont(title);
  NazwaProgramu.setTransparent(true);
  NazwaProgramu.setCaption("Wyjście"_cp);
  NazwaProgramu.setBounds(5, 8, NazwaProgramu.width(), NazwaProgramu.height());

  // The design client area is 344 x 142; the window always has this one size.
  setConstraints({kWidth, kHeight, kWidth, kHeight});
  centerOnScreen();

  buttons_.bindBackground(tlo);
  for (ui::Control* c : {static_cast<ui::Control*>(&pasek_tytulu), static_cast<ui::Control*>(&NazwaProgramu)})
    c->onMouseDown = [this](ui::MouseButton b, int, int) {
      if (b == ui::MouseButton::Left) pasek_tytuluMouseDown();
    };
  Timer1.onTimer = [this] { Timer1Timer(); };
  Timer2.onTimer = [this] { Timer2Timer(); };

  // A picture that cannot be read must not stop the program's start.
  try {
    FormCreate();
  } catch (const std::exception& e) {
    application().showException(e.what());
  }
}

void TWyjsciok::FormCreate() {
  installGameCursor(application().screen());
  const WorkingNames working;
  const struct {
    ui::Image& image;
    const SkinFile& file;
  } pictures[] = {
      {tak_deactiv, kTakDeactiv}, {tak_activ, kTakActiv}, {tak_click, kTakClick}, {Nie_deactiv, kNieDeactiv},
      {Nie_activ, kNieActiv},     {Nie_click, kNieClick}, {tlo, kTlo},
  };
  for (const auto& p : pictures) p.image.loadFromFile(p.file.working);
}

void TWyjsciok::Timer1Timer() {
  if (tak.takePress()) application().terminate();
  if (Nie.takePress()) close();
  Timer1.setEnabled(false);
}

void TWyjsciok::pasek_tytuluMouseDown() { beginCaptionDrag(); }

void TWyjsciok::Timer2Timer() { installGameCursor(application().screen()); }

}  // namespace shell
