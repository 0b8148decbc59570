#include "platform/backend/sdl/signal_wake.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace backend {
namespace {

// A signal handler can reach only static storage; one wake pipe serves the
// process, as there is one event loop.
int wakePipe[2] = {-1, -1};
struct sigaction previousTerm {};
struct sigaction previousInt {};
bool installedTerm = false;
bool installedInt = false;

void chain(const struct sigaction& previous, int sig, siginfo_t* info, void* context) {
  if (previous.sa_flags & SA_SIGINFO) {
    if (previous.sa_sigaction) previous.sa_sigaction(sig, info, context);
  } else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN && previous.sa_handler) {
    previous.sa_handler(sig);
  }
}

void onTerminate(int sig, siginfo_t* info, void* context) {
  const int saved = errno;
  if (wakePipe[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] const auto n = write(wakePipe[1], &byte, 1);
  }
  chain(sig == SIGTERM ? previousTerm : previousInt, sig, info, context);
  errno = saved;
}

// A signal ignored when the program started stays ignored: a game started in
// the background by a shell inherits SIGINT ignored, and the terminal's ^C is
// not meant for it.
bool install(int sig, const struct sigaction& action, struct sigaction& previous) {
  if (sigaction(sig, nullptr, &previous) != 0) return false;
  if (!(previous.sa_flags & SA_SIGINFO) && previous.sa_handler == SIG_IGN) return false;
  return sigaction(sig, &action, nullptr) == 0;
}

}  // namespace

SignalWake::SignalWake() {
  if (pipe2(wakePipe, O_NONBLOCK | O_CLOEXEC) != 0) {
    wakePipe[0] = wakePipe[1] = -1;
    return;
  }
  struct sigaction action {};
  action.sa_sigaction = onTerminate;
  action.sa_flags = SA_SIGINFO | SA_RESTART;
  sigemptyset(&action.sa_mask);
  installedTerm = install(SIGTERM, action, previousTerm);
  installedInt = install(SIGINT, action, previousInt);
}

SignalWake::~SignalWake() {
  if (wakePipe[0] < 0) return;
  if (installedTerm) sigaction(SIGTERM, &previousTerm, nullptr);
  if (installedInt) sigaction(SIGINT, &previousInt, nullptr);
  installedTerm = installedInt = false;
  close(wakePipe[0]);
  close(wakePipe[1]);
  wakePipe[0] = wakePipe[1] = -1;
}

int SignalWake::fd() const { return wakePipe[0]; }

void SignalWake::poke() const {
  if (wakePipe[1] < 0) return;
  const char byte = 1;
  [[maybe_unused]] const auto n = write(wakePipe[1], &byte, 1);
}

void SignalWake::drain() const {
  char buffer[64];
  while (wakePipe[0] >= 0 && read(wakePipe[0], buffer, sizeof buffer) > 0) {
  }
}

}  // namespace backend
