// Starts a program and prints how long it took until its window was shown and
// first painted, as seen by the X server: the map of the first top-level window
// of the program's process (or of the one with the given title), and the first
// drawing into that window after the map (the DAMAGE extension reports it).
//
//   launch_probe [--title TITLE] [--timeout SECONDS] -- program [arguments...]
//
// Prints one line "pid=P map_ms=M paint_ms=D" and leaves the program running
// (its standard output joined to its standard error),
// so the caller can go on measuring it and ends it itself. A window of another
// process never counts. Exits with 1 when the program does not show its window
// in time (the program is then ended).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

double nowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

std::optional<long> windowPid(Display* d, Window w) {
  const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);
  Atom type = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data) != Success)
    return std::nullopt;
  std::optional<long> pid;
  if (data && type == XA_CARDINAL && format == 32 && items == 1) pid = *reinterpret_cast<long*>(data);
  if (data) XFree(data);
  return pid;
}

std::string windowTitle(Display* d, Window w) {
  const Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
  for (Atom name : {netName, static_cast<Atom>(XA_WM_NAME)}) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, w, name, 0, 1024, False, name == netName ? utf8 : XA_STRING, &type, &format, &items,
                           &after, &data) == Success &&
        data) {
      std::string title(reinterpret_cast<char*>(data), items);
      XFree(data);
      if (!title.empty()) return title;
    }
  }
  return {};
}

// Windows come and go while we look at them: a request about one that is
// already gone is not an error here.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

[[noreturn]] void usage() {
  std::fprintf(stderr, "usage: launch_probe [--title TITLE] [--timeout SECONDS] -- program [arguments...]\n");
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::string> title;
  double timeoutMs = 60'000;
  int i = 1;
  for (; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--") {
      ++i;
      break;
    }
    if (a == "--title" && i + 1 < argc) {
      title = argv[++i];
    } else if (a == "--timeout" && i + 1 < argc) {
      timeoutMs = std::atof(argv[++i]) * 1000;
    } else {
      usage();
    }
  }
  if (i >= argc) usage();

  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "launch_probe: cannot open the display\n");
    return 2;
  }
  int damageEvent = 0, damageError = 0;
  if (!XDamageQueryExtension(d, &damageEvent, &damageError)) {
    std::fprintf(stderr, "launch_probe: the X server has no DAMAGE extension\n");
    return 2;
  }
  XSetErrorHandler(ignoreErrors);
  const Window root = DefaultRootWindow(d);
  XSelectInput(d, root, SubstructureNotifyMask);
  XSync(d, False);

  const double start = nowMs();
  const pid_t pid = fork();
  if (pid < 0) return 2;
  if (pid == 0) {
    close(ConnectionNumber(d));
    // Our standard output carries only the figures: the caller reads it to the end.
    dup2(STDERR_FILENO, STDOUT_FILENO);
    execvp(argv[i], argv + i);
    std::perror("launch_probe: exec");
    _exit(127);
  }

  // Every new top-level window is watched from its creation, so a paint right
  // after the map is never missed.
  std::vector<Window> watched;
  Window target = None;
  double mapMs = -1, paintMs = -1;
  while (paintMs < 0) {
    while (XPending(d) == 0) {
      const double left = start + timeoutMs - nowMs();
      int status = 0;
      if (left <= 0 || waitpid(pid, &status, WNOHANG) == pid) {
        std::fprintf(stderr, "launch_probe: no window shown (%s)\n", left <= 0 ? "timed out" : "the program ended");
        kill(pid, SIGTERM);
        return 1;
      }
      pollfd p{ConnectionNumber(d), POLLIN, 0};
      poll(&p, 1, static_cast<int>(left < 100 ? left : 100));
    }
    XEvent e;
    XNextEvent(d, &e);
    const double at = nowMs() - start;
    if (e.type == CreateNotify && e.xcreatewindow.parent == root) {
      XDamageCreate(d, e.xcreatewindow.window, XDamageReportRawRectangles);
      watched.push_back(e.xcreatewindow.window);
    } else if (e.type == MapNotify && e.xmap.event == root && target == None) {
      const Window w = e.xmap.window;
      if (windowPid(d, w) != pid) continue;
      if (title && windowTitle(d, w) != *title) continue;
      target = w;
      mapMs = at;
    } else if (e.type == damageEvent + XDamageNotify) {
      const auto& n = reinterpret_cast<const XDamageNotifyEvent&>(e);
      if (target != None && n.drawable == target) paintMs = at;
    }
  }
  std::printf("pid=%d map_ms=%.1f paint_ms=%.1f\n", static_cast<int>(pid), mapMs, paintMs);
  std::fflush(stdout);
  XCloseDisplay(d);
  return 0;
}
