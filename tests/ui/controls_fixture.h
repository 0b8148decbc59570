#pragma once
// A standard form on the headless backend with helpers that act on controls
// the way a user does: keys with modifiers, typing, clicks in a control's own coordinates.
#include <gtest/gtest.h>

#include "headless_app.h"
#include "platform/ui/classic_look.h"

struct ControlsTest : ::testing::Test {
  HeadlessApp h;
  ui::Form& form = makeForm();

  ui::Form& makeForm() {
    auto& f = h.app.createForm<ui::Form>("Form1", ui::FormStyle::Standard);
    f.setColor(ui::classic::face);
    f.setBounds(100, 100, 400, 300);
    return f;
  }

  void postKey(backend::EventType type, int vk, ui::ShiftState mods) {
    backend::Event e;
    e.type = type, e.window = form.windowId(), e.key = vk, e.modifiers = mods;
    h.backend->post(e);
  }
  // A key pressed and let go, as the desktop reports it (the space bar types a space too).
  void key(int vk, ui::ShiftState mods = {}) {
    postKey(backend::EventType::KeyDown, vk, mods);
    if (vk == ui::key::Space && !mods.ctrl) h.type(form, " ");
    postKey(backend::EventType::KeyUp, vk, mods);
    h.settle();
  }
  void type(const std::string& utf8) {
    h.type(form, utf8);
    h.settle();
  }
  ui::Point at(ui::Control& c, int x, int y) {
    const ui::Point o = c.formOrigin();
    return {o.x + x, o.y + y};
  }
  void press(ui::Control& c, int x, int y, int clicks = 1, ui::ShiftState mods = {}) {
    const ui::Point p = at(c, x, y);
    backend::Event e;
    e.type = backend::EventType::MouseDown, e.window = form.windowId(), e.x = p.x, e.y = p.y, e.clicks = clicks;
    e.modifiers = mods;
    h.backend->post(e);
    h.settle();
  }
  void moveTo(ui::Control& c, int x, int y) {
    const ui::Point p = at(c, x, y);
    h.move(form, p.x, p.y);
    h.settle();
  }
  void release(ui::Control& c, int x, int y) {
    const ui::Point p = at(c, x, y);
    h.release(form, p.x, p.y);
    h.settle();
  }
  void click(ui::Control& c, int x, int y, ui::ShiftState mods = {}) {
    moveTo(c, x, y);
    press(c, x, y, 1, mods);
    release(c, x, y);
  }
  void doubleClick(ui::Control& c, int x, int y) {
    click(c, x, y);
    press(c, x, y, 2);
    release(c, x, y);
  }
  const gfx::Bitmap& pixels() {
    h.app.paintAll();
    return h.backend->window(form.windowId()).pixels;
  }
  gfx::Color pixel(ui::Control& c, int x, int y) {
    const ui::Point p = at(c, x, y);
    return pixels().pixel(p.x, p.y);
  }
  // How many pixels of a control's area have exactly this colour.
  int count(ui::Control& c, gfx::Color colour) {
    const gfx::Bitmap& px = pixels();
    const ui::Point o = c.formOrigin();
    int n = 0;
    for (int y = 0; y < c.height(); ++y)
      for (int x = 0; x < c.width(); ++x) n += px.pixel(o.x + x, o.y + y) == colour;
    return n;
  }
  void show() {
    form.show();
    h.settle();
  }
};

inline constexpr ui::ShiftState kShift{true, false, false};
inline constexpr ui::ShiftState kCtrl{false, true, false};
inline constexpr ui::ShiftState kAlt{false, false, true};
inline constexpr ui::ShiftState kCtrlShift{true, true, false};
