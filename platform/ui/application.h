#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/gfx/fonts.h"
#include "platform/sys/worker.h"
#include "platform/ui/screen.h"

namespace ui {

class Form;
class Timer;
enum class ModalResult;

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

  // The program's name, shown in the task bar and in its message boxes.
  void setTitle(std::string cp1250);
  const std::string& title() const { return title_; }
  // The icon of every window of the program, a PNG picture; none when empty.
  void setIcon(std::span<const std::uint8_t> png) {
    if (!png.empty()) backend_->setApplicationIcon(png);
  }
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
  // Shows the form above the active one and runs a nested loop until it is hidden.
  // Meanwhile every other window takes no input; every timer keeps ticking.
  // A quit request (terminate(), the window system's Quit) ends every nested
  // loop at once; once it is made, no form is shown modally any more.
  ModalResult showModal(Form& form);
  bool isModal(const Form& form) const;
  // The innermost modal form running; null when none is.
  Form* modalForm() const { return modal_.empty() ? nullptr : modal_.back(); }
  // Whether a form may take input now: no modal form runs, or it is (or owns) this one.
  bool acceptsInput(const Form& form) const;
  void minimize();
  // Holds the screen saver off while one of the program's windows has the keyboard focus.
  void holdOffScreenSaver(bool on);
  // The form whose window has the keyboard focus; null when another program has it.
  Form* activeForm() const { return active_; }

  // One turn of the loop: waits for one event or the next timer (never past `until`),
  // handles it and serves every timer that is due. True when an event was handled.
  bool step(std::optional<backend::Millis> until);
  // For tests on a virtual clock: runs the loop for `ms` milliseconds, then paints.
  void runFor(backend::Millis ms);
  void paintAll();

  // Runs `task` on this (the user-interface) thread at the loop's next turn,
  // waking the loop if it sleeps: how a worker hands its results over.
  // Callable from any thread; tasks run in the order posted.
  void post(std::function<void()> task);
  sys::Post poster() {
    return [this](std::function<void()> task) { post(std::move(task)); };
  }

  // Shows an exception that escaped a handler; the loop goes on.
  void showException(const std::string& utf8Text);

  void registerTimer(Timer* t);
  void unregisterTimer(Timer* t);
  void formCreated(Form* f);
  void formDestroyed(Form* f);
  void formShown(Form* f);
  void formHidden(Form* f);
  // What lies under the pointer may have changed (a control or window shown or hidden).
  void sceneChanged() { sceneChanged_ = true; }

 private:
  std::optional<backend::Millis> nextDeadline() const;
  void fireDueTimers();
  void runPosted();
  void dispatch(const backend::Event& e);
  bool admit(Form& f, const backend::Event& e);
  void trackPointer(Form& f, const backend::Event& e);
  void settlePointer();
  void pointerOver(Form* f);
  void updateScreenSaver();
  void closePopupsOutside(const Form& f);
  Form* formAtPointer() const;
  void toTop(Form* f);
  // Gives the keyboard to the window the player returns to when `leaving` goes.
  void handKeyboardOn(const Form& leaving);
  template <class F>
  void guarded(F&& f);

  std::unique_ptr<backend::Backend> backend_;
  gfx::Fonts fonts_;
  Screen screen_;
  std::string title_;
  std::string helpFile_;
  std::vector<Timer*> timers_;
  std::vector<Form*> liveForms_;
  std::vector<Form*> stacking_;  // shown forms, bottom first
  std::vector<Form*> modal_;     // running modal forms, innermost last
  Form* active_ = nullptr;
  bool holdOffScreenSaver_ = false;
  std::optional<bool> screenSaverHeld_;
  // The pointer's last known place on the screen, while it is over one of our windows.
  std::optional<gfx::Point> pointer_;
  Form* pointerForm_ = nullptr;  // the window the pointer is over
  bool sceneChanged_ = false;
  std::vector<std::unique_ptr<Form>> forms_;
  bool terminated_ = false;
  bool showingException_ = false;
  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
};

}  // namespace ui
