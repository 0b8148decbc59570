/*
 * Runs an application without a desktop and feeds it input as a test's user would. The input
 * helpers only put events in the backend's queue; nothing reacts until the loop runs, for instance
 * through settle, so a test queues its events, settles, and then looks at the result.
 */
#pragma once
#include <chrono>
#include <memory>
#include <thread>

#include "platform/backend/headless/headless_backend.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"

// An application on the headless backend, with helpers to inject input.
struct HeadlessApp {
  // Not owned: the application takes the backend over, so this pointer is good only as long as app
  // lives.
  backend::HeadlessBackend* backend;
  ui::Application app;

  HeadlessApp() : HeadlessApp(std::make_unique<backend::HeadlessBackend>()) {}
  // Members are initialised in the order they are declared, so backend must stay above app: the
  // pointer has to be read before the move empties b.
  explicit HeadlessApp(std::unique_ptr<backend::HeadlessBackend> b) : backend(b.get()), app(std::move(b)) {}

  void post(ui::Form& f, backend::EventType type, int x, int y, int clicks = 1) {
    backend::Event e;
    e.type = type, e.window = f.windowId(), e.x = x, e.y = y, e.clicks = clicks;
    backend->post(e);
  }
  void move(ui::Form& f, int x, int y) { post(f, backend::EventType::MouseMove, x, y); }
  void press(ui::Form& f, int x, int y, int clicks = 1) { post(f, backend::EventType::MouseDown, x, y, clicks); }
  void release(ui::Form& f, int x, int y) { post(f, backend::EventType::MouseUp, x, y); }
  void click(ui::Form& f, int x, int y) {
    press(f, x, y);
    release(f, x, y);
  }
  void type(ui::Form& f, const std::string& utf8) {
    backend::Event e;
    e.type = backend::EventType::Text, e.window = f.windowId(), e.text = utf8;
    backend->post(e);
  }
  void key(ui::Form& f, backend::EventType type, int vk) {
    backend::Event e;
    e.type = type, e.window = f.windowId(), e.key = vk;
    backend->post(e);
  }
  // Handles everything queued without letting time pass.
  void settle() { app.runFor(0); }
  // Paints everything, and again once the larger drawings being made on
  // workers for the pictures of `root` have arrived.
  void paintSettled(ui::Control& root) {
    app.paintAll();
    // The limit keeps a drawing that never arrives from hanging the test; the last paint is done
    // either way.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (drawingOnItsWay(root) && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      settle();
    }
    app.paintAll();
  }
  static bool drawingOnItsWay(const ui::Control& c) {
    if (const auto* image = dynamic_cast<const ui::Image*>(&c); image && image->sharperPending()) return true;
    for (const auto& child : c.children())
      if (drawingOnItsWay(*child)) return true;
    return false;
  }
};
