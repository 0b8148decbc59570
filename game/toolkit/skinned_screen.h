#pragma once
#include <string>
#include <utility>

#include "game/toolkit/picture_loader.h"
#include "game/toolkit/resources.h"
#include "game/toolkit/screen_host.h"
#include "game/toolkit/skinned_button.h"
#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/timer.h"

namespace toolkit {

// What every skinned screen of the game has, for frames and windows alike:
// the game cursor, the 50 ms deferred-action timer Timer1 whose tick performs
// the action of a pressed button, the group of three-look buttons with the
// interface sounds, and the stretched background tlo whose pointer move
// restores the buttons' idle looks.
//
// A screen creates its children in its constructor's body, in stacking order
// (later ones lie above earlier ones): the background with addBackground, its
// buttons with addButton, other controls with add<T>().
template <class Window>
class SkinnedScreen : public Window {
 public:
  ui::Timer& Timer1;
  ui::Image* tlo = nullptr;

  // The deferred action of the screen's buttons, 50 ms after a release.
  virtual void Timer1Timer() = 0;
  // The pointer over the background: every button back to its idle look.
  virtual void tloMouseMove() { buttons_.backgroundMove(); }
  // Loads the screen's skin pictures when the loading window asks.
  virtual void LoadPictures(PictureLoader&) {}

  // A hidden screen lets its background's sharper drawing and its skin
  // pictures' pixels go: only the screens on show hold them.
  void setVisible(bool v) override {
    Window::setVisible(v);
    if (v) return;
    if (tlo) tlo->dropSharper();
    ui::letPixelsGo(*this);
  }

 protected:
  template <class... WindowArgs>
  SkinnedScreen(ScreenHost& host, ButtonGroup::Options options, WindowArgs&&... windowArgs)
      : Window(std::forward<WindowArgs>(windowArgs)...),
        Timer1(this->addTimer("Timer1", 50, false)),
        host_(host),
        buttons_(Timer1, [&host](const std::string& path) { host.media().PlayEffect(path); }, options) {
    // One tick per press: the handler never switches it off itself.
    Timer1.setSingleShot(true);
    Timer1.onTimer = [this] { Timer1Timer(); };
    installGameCursor(this->application().screen());
  }

  // The background picture "tlo" at its design place, stretched over the whole screen.
  ui::Image& addBackground(ui::Rect design = {}) {
    tlo = &this->template add<ui::Image>("tlo");
    tlo->setBounds(design);
    tlo->setAlign(ui::Align::Client);
    tlo->setStretch(true);
    tlo->onMouseMove = [this](int, int) { tloMouseMove(); };
    return *tlo;
  }

  // A control lying on the background: the pointer over it restores the
  // buttons' idle looks as the background does, so a hover does not outlast
  // the pointer leaving the button across it. Its own move handler still runs.
  void coversBackground(ui::Control& c) {
    c.onMouseMove = [this, own = std::move(c.onMouseMove)](int x, int y) {
      tloMouseMove();
      if (own) own(x, y);
    };
  }

  // A built-in picture laid on the background under some of the screen's
  // controls; the screen places it wherever their anchors take them. It is
  // stretched with its edges kept and is see-through where keyed.
  ui::Image& addUnderlay(const std::string& name, const std::string& resource, gfx::Edges edges) {
    auto& image = this->template add<ui::Image>(name);
    image.setStretch(true);
    image.setTransparent(true);
    image.setFrameEdges(edges);
    showBitmapResource(image, resource);
    coversBackground(image);
    return image;
  }

  SkinnedButton& addButton(const ButtonNames& names, const ButtonPlace& place,
                           ButtonGroup::Sounds sounds = ButtonGroup::Sounds::HoverAndClick,
                           ButtonGroup::Background background = ButtonGroup::Background::ResetsPressed) {
    return buttons_.add(*this, names, place, sounds, background);
  }

  ScreenHost& host_;
  ButtonGroup buttons_;
};

}  // namespace toolkit
