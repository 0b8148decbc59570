#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/gfx/fonts.h"
#include "platform/ui/screen.h"

namespace ui {

class Form;
class Timer;

// The loop that runs everything: events, timers, repaints, modal forms.
class Application {
 public:
  explicit Application(std::unique_ptr<backend::Backend> backend);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  backend::Backend& backend() { return *backend_; }
  gfx::Fonts& fonts() { return fonts_; }
  Screen& screen() { return screen_; }
  backend::Millis now() { return backend_->now(); }

  void setTitle(std::string cp1250) { title_ = std::move(cp1250); }
  const std::string& title() const { return title_; }
  void setHelpFile(std::string path) { helpFile_ = std::move(path); }
  const std::string& helpFile() const { return helpFile_; }

  // Forms are owned by the application and live until it ends; the first is the main form.
  template <class F, class... Args>
  F& createForm(Args&&... args) {
    auto f = std::make_unique<F>(*this, std::forward<Args>(args)...);
    F& ref = *f;
    forms_.push_back(std::move(f));
    return ref;
  }
  Form* mainForm() { return forms_.empty() ? nullptr : forms_.front().get(); }

  void run();
  void terminate() { terminated_ = true; }
  bool terminated() const { return terminated_; }
  // Shows the form and runs a nested loop, in which every timer keeps ticking, until it is hidden.
  void showModal(Form& form);
  void minimize();

  // One turn of the loop: waits for one event or the next timer (never past `until`),
  // handles it and serves every timer that is due. True when an event was handled.
  bool step(std::optional<backend::Millis> until);
  // For tests on a virtual clock: runs the loop for `ms` milliseconds, then paints.
  void runFor(backend::Millis ms);
  void paintAll();

  // Shows an exception that escaped a handler; the loop goes on.
  void showException(const std::string& utf8Text);

  void registerTimer(Timer* t);
  void unregisterTimer(Timer* t);
  void formCreated(Form* f);
  void formDestroyed(Form* f);

 private:
  std::optional<backend::Millis> nextDeadline() const;
  void fireDueTimers();
  void dispatch(const backend::Event& e);
  template <class F>
  void guarded(F&& f);

  std::unique_ptr<backend::Backend> backend_;
  gfx::Fonts fonts_;
  Screen screen_;
  std::string title_;
  std::string helpFile_;
  std::vector<Timer*> timers_;
  std::vector<Form*> liveForms_;
  std::vector<std::unique_ptr<Form>> forms_;
  bool terminated_ = false;
};

}  // namespace ui
