#include "platform/ui/application.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <utility>

#include "platform/sys/cp1250.h"
#include "platform/sys/path.h"
#include "platform/sys/shell.h"
#include "platform/sys/utf8_path.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"
#include "platform/ui/timer.h"

namespace ui {

Application::Application(std::unique_ptr<backend::Backend> backend)
    : backend_(std::move(backend)), screen_(*backend_) {}

Application::~Application() {
  // Forms go first, while the timers' registry still exists.
  while (!forms_.empty()) forms_.pop_back();
}

template <class F>
void Application::guarded(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    showException(e.what());
  }
}

void Application::showException(const std::string& text) {
  // A fault while the box itself is up falls back to the window system's own box.
  if (showingException_) return backend_->showMessage(sys::cp1250::toUtf8(title_), text);
  showingException_ = true;
  try {
    MessageBox::show(*this, sys::cp1250::fromUtf8(text), title_, MessageButtons::Ok, MessageIcon::Error);
  } catch (const std::exception&) {
    backend_->showMessage(sys::cp1250::toUtf8(title_), text);
  }
  showingException_ = false;
}

void Application::setTitle(std::string cp1250) {
  title_ = std::move(cp1250);
  backend_->setApplicationTitle(sys::cp1250::toUtf8(title_));
}

void Application::registerTimer(Timer* t) { timers_.push_back(t); }
void Application::unregisterTimer(Timer* t) { std::erase(timers_, t); }
void Application::formCreated(Form* f) { liveForms_.push_back(f); }

void Application::formDestroyed(Form* f) {
  std::erase(liveForms_, f);
  std::erase(stacking_, f);
  std::erase(modal_, f);
  if (active_ == f) active_ = nullptr;
  if (pointerForm_ == f) pointerForm_ = nullptr;
}

void Application::toTop(Form* f) {
  std::erase(stacking_, f);
  stacking_.push_back(f);
}

void Application::formShown(Form* f) {
  toTop(f);
  sceneChanged();
}

void Application::formHidden(Form* f) {
  std::erase(stacking_, f);
  // Its drop-downs go with it.
  for (Form* other : liveForms_)
    if (other != f && other->style() == FormStyle::Popup && other->visible() && f->owns(other)) other->close();
  // The keyboard goes with a hidden window, and without a window manager
  // nobody would take it: hand it on, modal or not.
  if (active_ == f) handKeyboardOn(*f);
  sceneChanged();
}

void Application::handKeyboardOn(const Form& leaving) {
  // The window the player returns to: the modal one under way, else the owner, else the main window.
  Form* next = nullptr;
  for (auto it = modal_.rbegin(); it != modal_.rend() && !next; ++it)
    if (*it != &leaving) next = *it;
  if (!next) next = leaving.owner();
  if (!next || !next->visible()) next = mainForm();
  if (next && next != &leaving && next->visible()) next->window().raise();
}

std::optional<backend::Millis> Application::nextDeadline() const {
  std::optional<backend::Millis> next;
  for (const Timer* t : timers_)
    if (t->active() && (!next || t->due() < *next)) next = t->due();
  return next;
}

void Application::fireDueTimers() {
  const backend::Millis now = backend_->now();
  // Most wake-ups are for an event: nothing to build then.
  if (std::none_of(timers_.begin(), timers_.end(), [now](const Timer* t) { return t->active() && t->due() <= now; }))
    return;
  // A local list: a handler may run a nested loop that serves timers too.
  std::vector<Timer*> due;
  for (Timer* t : timers_)
    if (t->active() && t->due() <= now) due.push_back(t);
  std::stable_sort(due.begin(), due.end(), [](const Timer* a, const Timer* b) { return a->due() < b->due(); });
  for (Timer* t : due) {
    // An earlier handler may have stopped or removed this timer.
    if (std::find(timers_.begin(), timers_.end(), t) == timers_.end() || !t->active() || t->due() > now) continue;
    guarded([&] { t->fire(now); });
    if (terminated_) return;
  }
}

bool Application::isModal(const Form& form) const { return std::find(modal_.begin(), modal_.end(), &form) != modal_.end(); }

bool Application::acceptsInput(const Form& form) const { return modal_.empty() || modal_.back()->owns(&form); }

void Application::holdOffScreenSaver(bool on) {
  holdOffScreenSaver_ = on;
  updateScreenSaver();
}

void Application::updateScreenSaver() {
  const bool hold = holdOffScreenSaver_ && active_ != nullptr;
  if (screenSaverHeld_ == hold) return;
  screenSaverHeld_ = hold;
  backend_->setScreenSaverEnabled(!hold);
}

void Application::closePopupsOutside(const Form& f) {
  for (Form* p : liveForms_)
    if (p->style() == FormStyle::Popup && p->visible() && !p->owns(&f)) p->close();
}

// Decides whether an event reaches its form. A modal form blocks the input of
// every window it does not own; a press there brings the modal form back up.
bool Application::admit(Form& f, const backend::Event& e) {
  using backend::EventType;
  switch (e.type) {
    case EventType::FocusGained:
      active_ = &f;
      updateScreenSaver();
      if (!acceptsInput(f)) modal_.back()->window().raise();
      return false;
    case EventType::FocusLost:
      if (active_ == &f) active_ = nullptr;
      updateScreenSaver();
      return false;
    case EventType::MouseDown:
      if (!acceptsInput(f)) {
        modal_.back()->window().raise();
        return false;
      }
      toTop(&f);
      // Without a window manager a click hands over no keyboard by itself.
      if (active_ != &f && f.style() != FormStyle::Popup) f.window().takeKeyboard();
      return true;
    case EventType::MouseMove:
    case EventType::MouseUp:
    case EventType::Text:
    case EventType::KeyDown:
    case EventType::KeyUp:
    case EventType::CloseRequest: return acceptsInput(f);
    default: return true;
  }
}

void Application::trackPointer(Form& f, const backend::Event& e) {
  using backend::EventType;
  if (e.type == EventType::MouseMove || e.type == EventType::MouseDown || e.type == EventType::MouseUp) {
    pointer_ = gfx::Point{f.left() + e.x, f.top() + e.y};
    pointerOver(&f);
  } else if (e.type == EventType::MouseLeave && f.visible() && pointerForm_ == &f) {
    // Out of our windows; the next window entered reports a move.
    pointer_.reset();
    pointerForm_ = nullptr;
  }
}

void Application::pointerOver(Form* f) {
  if (f == pointerForm_) return;
  if (pointerForm_) pointerForm_->pointerLeft();
  pointerForm_ = f;
}

void Application::dispatch(const backend::Event& e) {
  if (e.type == backend::EventType::Quit) {
    terminate();
    return;
  }
  for (Form* f : liveForms_)
    if (f->windowId() == e.window) {
      if (helpKey(e)) return;
      trackPointer(*f, e);
      if (e.type == backend::EventType::MouseDown) {
        // A press outside an open drop-down closes it and goes no further.
        const auto before = stacking_.size();
        closePopupsOutside(*f);
        if (stacking_.size() != before) return;
      }
      if (admit(*f, e)) guarded([&] { f->handle(e); });
      return;
    }
}

bool Application::helpKey(const backend::Event& e) {
  // The page's viewer usually takes the keyboard before F1 is let go: the
  // release then never comes here.
  if (e.type == backend::EventType::FocusLost || e.type == backend::EventType::FocusGained) helpKeyHeld_ = false;
  const bool key = e.type == backend::EventType::KeyDown || e.type == backend::EventType::KeyUp;
  if (helpFile_.empty() || !key || e.key != key::F1) return false;
  // A held key repeats its press: the page opens once per press.
  if (e.type == backend::EventType::KeyUp)
    helpKeyHeld_ = false;
  else if (!std::exchange(helpKeyHeld_, true))
    showHelp();
  return true;
}

void Application::showHelp() {
  // A box about the page already up is enough.
  if (helpFile_.empty() || helpMessageShown_) return;
  std::error_code ec;
  const std::filesystem::path page = std::filesystem::absolute(sys::resolve(helpFile_), ec);
  const bool found = !ec && std::filesystem::is_regular_file(page, ec);
  if (found && (openDocument_ ? openDocument_(page) : sys::openDocument(page))) return;
  const std::string where = sys::utf8Of(page);
  helpMessageShown_ = true;
  showException((found ? "Nie udało się otworzyć strony pomocy:\n" : "Nie znaleziono strony pomocy:\n") + where);
  helpMessageShown_ = false;
}

Form* Application::formAtPointer() const {
  if (!pointer_) return nullptr;
  for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it)
    if ((*it)->visible() && (*it)->bounds().contains(*pointer_)) return *it;
  return nullptr;
}

void Application::settlePointer() {
  // A handler may show or hide what lies under the pointer again; a few rounds settle it.
  for (int round = 0; round < 4 && sceneChanged_; ++round) {
    sceneChanged_ = false;
    Form* f = formAtPointer();
    // The window now under the pointer may be another one: the old one loses its hover.
    pointerOver(f);
    if (!f || !acceptsInput(*f)) return;
    guarded([&] { f->pointerRestsAt({pointer_->x - f->left(), pointer_->y - f->top()}); });
  }
  sceneChanged_ = false;
}

void Application::paintAll() {
  for (Form* f : liveForms_)
    if (f->dirty() && f->visible()) guarded([&] { f->repaint(); });
}

void Application::post(std::function<void()> task) {
  {
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(task));
  }
  backend_->wake();
}

void Application::runPosted() {
  std::vector<std::function<void()>> tasks;
  {
    const std::lock_guard lock(postedMutex_);
    tasks.swap(posted_);
  }
  for (auto& task : tasks) {
    if (terminated_) return;
    guarded(task);
  }
}

bool Application::step(std::optional<backend::Millis> until) {
  paintAll();
  auto deadline = nextDeadline();
  if (until && (!deadline || *until < *deadline)) deadline = until;
  auto event = backend_->waitEvent(deadline);
  if (event) dispatch(*event);
  if (!terminated_) runPosted();
  if (!terminated_) fireDueTimers();
  if (!terminated_) settlePointer();
  return event.has_value();
}

void Application::run() {
  while (!terminated_) step(std::nullopt);
}

void Application::runFor(backend::Millis ms) {
  const backend::Millis end = backend_->now() + ms;
  while (!terminated_) {
    bool handled = step(end);
    if (!handled && backend_->now() >= end) break;
  }
  paintAll();
}

ModalResult Application::showModal(Form& form) {
  // Once the program is ending (a quit request ended the loops under way), a
  // handler that goes on to another form gets no window that nobody could answer.
  if (terminated_) return ModalResult::None;
  Form* owner = !modal_.empty() ? modal_.back() : active_ ? active_ : mainForm();
  if (!form.owner() && owner != &form) form.setOwner(owner);
  for (Form* f : liveForms_)
    if (f != &form) f->releaseInput();
  closePopupsOutside(form);
  form.setModalResult(ModalResult::None);
  modal_.push_back(&form);
  form.show();
  form.window().raise();
  while (form.visible() && !terminated_) step(std::nullopt);
  std::erase(modal_, &form);
  // Raised even when the keyboard was elsewhere: the player returns to that window.
  handKeyboardOn(form);
  sceneChanged();
  return form.modalResult();
}

void Application::minimize() {
  for (Form* f : liveForms_)
    if (f->visible()) f->minimize();
}

}  // namespace ui
