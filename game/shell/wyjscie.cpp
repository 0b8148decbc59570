#include "game/shell/wyjscie.h"

#include <array>
#include <exception>
#include <string>
#include <vector>

#include "game/shell/controls.h"
#include "game/shell/menu.h"
#include "game/shell/resources.h"
#include "game/shell/working_name.h"
#include "platform/sys/cp1250.h"
#include "platform/ui/application.h"

namespace shell {
namespace {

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

}  // namespace

TWyjsciok::TWyjsciok(ui::Application& app, TfMenu& menu)
    : DialogForm(app, "Wyjsciok", "Chcesz Wyjść ?"_cp, 344, 142),
      menu_(menu),
      buttons_(addTimer("Timer1", 50, false), [this](const std::string& path) { menu_.PlayEffect(path); }),
      tlo(add<ui::Image>("tlo")),
      Label1(add<ui::Label>("Label1")),
      tak_deactiv(skinPicture(*this, "tak_deactiv", {72, 72, 49, 26}, anchors::Top)),
      Nie_deactiv(skinPicture(*this, "Nie_deactiv", {216, 72, 59, 28}, anchors::Top)),
      tak_click(skinPicture(*this, "tak_click", {71, 72, 52, 26}, anchors::Top, false)),
      tak_activ(skinPicture(*this, "tak_activ", {71, 72, 52, 26}, anchors::Top, false)),
      Nie_click(skinPicture(*this, "Nie_click", {215, 72, 62, 28}, anchors::Top, false)),
      Nie_activ(skinPicture(*this, "Nie_activ", {215, 72, 62, 28}, anchors::Top, false)),
      tak(buttons_.add(tak_deactiv, tak_activ, tak_click, ButtonGroup::Sounds::HoverOnly,
                       ButtonGroup::Background::KeepsPressed)),
      Nie(buttons_.add(Nie_deactiv, Nie_activ, Nie_click, ButtonGroup::Sounds::HoverAndClick,
                       ButtonGroup::Background::KeepsPressed)),
      chrome_(addChrome("PasekWyjscie", "Wyjście"_cp)),
      pasek_tytulu(chrome_.titleBar),
      Shape1(chrome_.leftLine),
      Shape2(chrome_.bottomLine),
      Shape3(chrome_.rightLine),
      NazwaProgramu(chrome_.title),
      Timer1(*timer("Timer1")),
      Timer2(chrome_.cursorKeeper) {
  tlo.setBounds(1, 24, 342, 117);
  tlo.setAlign(ui::Align::Client);
  tlo.setStretch(true);

  Label1.setAutoSize(false);
  Label1.setFont(makeFont("MS Sans Serif", -13, true, gfx::colors::white));
  Label1.setTransparent(true);
  Label1.setAnchors(anchors::Top);
  Label1.setCaption("Czy napewno chcesz wyjść?"_cp);
  Label1.setBounds(77, 32, 194, 16);

  // The design client area is 344 x 142; the window always has this one size.
  setConstraints({kWidth, kHeight, kWidth, kHeight});
  centerOnScreen();

  buttons_.bindBackground(tlo);
  Timer1.onTimer = [this] { Timer1Timer(); };

  // A picture that cannot be read must not stop the program's start.
  try {
    FormCreate();
  } catch (const std::exception& e) {
    application().showException(e.what());
  }
}

void TWyjsciok::FormCreate() {
  installGameCursor(application().screen());
  // Every file goes back to its stored name, also when a picture fails to load,
  // so none is left behind under its working name.
  std::vector<WorkingName> working;
  working.reserve(kSkinFiles.size());
  for (const SkinFile& f : kSkinFiles) working.emplace_back(f.stored, f.working);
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

}  // namespace shell
