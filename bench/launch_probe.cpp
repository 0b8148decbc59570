// Starts a program and prints how long it took until its window was shown,
// first painted and fully painted, as seen by the X server: the map of the
// first top-level window of the program's process (or of the one with the
// given title), the first drawing into that window after the map (the DAMAGE
// extension reports it), and the moment the window stopped changing, showing
// a reference picture.
//
//   launch_probe [--title TITLE] [--timeout SECONDS] [--reference FILE]
//                [--save FILE] [--settle SECONDS] -- program [arguments...]
//
// The window's pixels are read back from the server after each drawing. A
// drawing changes the window when, read back, more than one pixel in 200
// differs from the picture of the last change (a caret or a cursor drawn into
// the window may blink; small drawings add up). The window is still once
// --settle seconds (default 2) have passed without a change. A program may
// paint a first picture and a finer one later (a worker's drawing arriving):
// only the last change counts, so the wait never ends at the first picture.
//
//   --reference FILE  the fully painted window (written by --save); full_ms is
//                     the last change before the window went still showing it
//                     (at most 0.5 % of its pixels differ), -1 when it does not
//                     before the time-out
//   --save FILE       waits until the window is still (the time-out ends the
//                     wait too) and writes its pixels to FILE as the reference
//
// Prints one line "pid=P map_ms=M paint_ms=D full_ms=F" and leaves the program running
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

#include <X11/Xutil.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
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

// A window's pixels as the server shows them: width, height, then 0xRRGGBB
// per pixel in rows, the format of --save and --reference.
struct Pixels {
  std::uint32_t width = 0, height = 0;
  std::vector<std::uint32_t> rgb;
};

std::optional<Pixels> readBack(Display* d, Window w) {
  XWindowAttributes a{};
  if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable) return std::nullopt;
  XImage* image = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
  if (!image) return std::nullopt;
  Pixels p{static_cast<std::uint32_t>(a.width), static_cast<std::uint32_t>(a.height), {}};
  p.rgb.reserve(static_cast<std::size_t>(a.width) * a.height);
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) p.rgb.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
  XDestroyImage(image);
  return p;
}

// Two pictures look the same: the same size, and at most one pixel in 200
// differs (a caret or a cursor drawn into the window may blink).
bool alike(const Pixels& a, const Pixels& b) {
  if (a.width != b.width || a.height != b.height) return false;
  std::size_t differ = 0;
  for (std::size_t i = 0; i < a.rgb.size(); ++i) differ += a.rgb[i] != b.rgb[i];
  return differ * 200 <= a.rgb.size();
}

void save(const Pixels& p, const char* file) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&p.width), 4).write(reinterpret_cast<const char*>(&p.height), 4);
  out.write(reinterpret_cast<const char*>(p.rgb.data()), static_cast<std::streamsize>(p.rgb.size() * 4));
}

std::optional<Pixels> load(const char* file) {
  std::ifstream in(file, std::ios::binary);
  Pixels p;
  if (!in.read(reinterpret_cast<char*>(&p.width), 4) || !in.read(reinterpret_cast<char*>(&p.height), 4))
    return std::nullopt;
  p.rgb.resize(static_cast<std::size_t>(p.width) * p.height);
  if (!in.read(reinterpret_cast<char*>(p.rgb.data()), static_cast<std::streamsize>(p.rgb.size() * 4)))
    return std::nullopt;
  return p;
}

// Windows come and go while we look at them: a request about one that is
// already gone is not an error here.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

[[noreturn]] void usage() {
  std::fprintf(stderr,
               "usage: launch_probe [--title TITLE] [--timeout SECONDS] [--reference FILE] [--save FILE]"
               " [--settle SECONDS] -- program [arguments...]\n");
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::string> title;
  double timeoutMs = 60'000, settleMs = 2000;
  const char* referenceFile = nullptr;
  const char* saveFile = nullptr;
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
    } else if (a == "--reference" && i + 1 < argc) {
      referenceFile = argv[++i];
    } else if (a == "--save" && i + 1 < argc) {
      saveFile = argv[++i];
    } else if (a == "--settle" && i + 1 < argc) {
      settleMs = std::atof(argv[++i]) * 1000;
    } else {
      usage();
    }
  }
  if (i >= argc) usage();
  std::optional<Pixels> reference;
  if (referenceFile && !(reference = load(referenceFile))) {
    std::fprintf(stderr, "launch_probe: cannot read the reference %s\n", referenceFile);
    return 2;
  }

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
  double mapMs = -1, paintMs = -1, changedMs = -1;
  // The picture of the last change, and whether it shows the reference.
  std::optional<Pixels> changed;
  bool showsReference = false;
  const auto still = [&] { return changed && nowMs() - start - changedMs >= settleMs; };
  // Ends once the window is still (and, measured, shows the reference), or at
  // the time-out, which is a failure only while the window has not been shown.
  const auto done = [&] { return still() && (saveFile || !reference || showsReference); };
  bool drawnSinceLook = false;
  double lastDrawn = -1;
  while (!done()) {
    while (XPending(d) == 0 && !done()) {
      // A drawing is looked at once the server has nothing more to tell.
      if (drawnSinceLook) {
        drawnSinceLook = false;
        if (auto now = readBack(d, target); now && !(changed && alike(*now, *changed))) {
          changedMs = lastDrawn;
          showsReference = reference && alike(*now, *reference);
          changed = std::move(now);
        }
        continue;
      }
      const double left = start + timeoutMs - nowMs();
      int status = 0;
      if (left <= 0 || waitpid(pid, &status, WNOHANG) == pid) {
        if (paintMs >= 0 && left <= 0) break;
        std::fprintf(stderr, "launch_probe: no window shown (%s)\n", left <= 0 ? "timed out" : "the program ended");
        kill(pid, SIGTERM);
        return 1;
      }
      pollfd p{ConnectionNumber(d), POLLIN, 0};
      poll(&p, 1, static_cast<int>(left < 100 ? left : 100));
    }
    if (XPending(d) == 0) break;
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
      if (target != None && n.drawable == target) {
        if (paintMs < 0) paintMs = at;
        lastDrawn = at;
        drawnSinceLook = true;
      }
    }
  }
  const double fullMs = reference && showsReference && still() ? changedMs : -1;
  if (saveFile) {
    const auto now = readBack(d, target);
    if (!now) {
      std::fprintf(stderr, "launch_probe: the window cannot be read back\n");
      kill(pid, SIGTERM);
      return 1;
    }
    save(*now, saveFile);
  }
  std::printf("pid=%d map_ms=%.1f paint_ms=%.1f full_ms=%.1f\n", static_cast<int>(pid), mapMs, paintMs, fullMs);
  std::fflush(stdout);
  XCloseDisplay(d);
  return 0;
}
