#include "platform/ui/application.h"

#include <algorithm>
#include <exception>

#include "platform/sys/cp1250.h"
#include "platform/ui/form.h"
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
  backend_->showMessage(sys::cp1250::toUtf8(title_), text);
}

void Application::registerTimer(Timer* t) { timers_.push_back(t); }
void Application::unregisterTimer(Timer* t) { std::erase(timers_, t); }
void Application::formCreated(Form* f) { liveForms_.push_back(f); }
void Application::formDestroyed(Form* f) { std::erase(liveForms_, f); }

std::optional<backend::Millis> Application::nextDeadline() const {
  std::optional<backend::Millis> next;
  for (const Timer* t : timers_)
    if (t->active() && (!next || t->due() < *next)) next = t->due();
  return next;
}

void Application::fireDueTimers() {
  const backend::Millis now = backend_->now();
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

void Application::dispatch(const backend::Event& e) {
  if (e.type == backend::EventType::Quit) {
    terminate();
    return;
  }
  for (Form* f : liveForms_)
    if (f->windowId() == e.window) {
      guarded([&] { f->handle(e); });
      return;
    }
}

void Application::paintAll() {
  for (Form* f : liveForms_)
    if (f->dirty() && f->visible()) guarded([&] { f->repaint(); });
}

bool Application::step(std::optional<backend::Millis> until) {
  paintAll();
  auto deadline = nextDeadline();
  if (until && (!deadline || *until < *deadline)) deadline = until;
  auto event = backend_->waitEvent(deadline);
  if (event) dispatch(*event);
  if (!terminated_) fireDueTimers();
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

void Application::showModal(Form& form) {
  form.show();
  while (form.visible() && !terminated_) step(std::nullopt);
}

void Application::minimize() {
  for (Form* f : liveForms_)
    if (f->visible()) f->minimize();
}

}  // namespace ui
