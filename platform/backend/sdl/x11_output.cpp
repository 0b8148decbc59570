#include "platform/backend/sdl/x11_output.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>

namespace backend {
namespace {

class XlibOutput : public X11Output {
 public:
  XlibOutput(Display* d, ::Window w, Visual* v) : display_(d), window_(w), visual_(v), gc_(XCreateGC(d, w, 0, nullptr)) {}
  ~XlibOutput() override { XFreeGC(display_, gc_); }

  void put(const gfx::Bitmap& pixels, const gfx::Rect& area) override {
    const gfx::Rect a = area.intersect({0, 0, pixels.width(), pixels.height()});
    if (a.empty()) return;
    // The image only borrows the pixels; Xlib sends them in requests of the size the server takes.
    XImage* image = XCreateImage(display_, visual_, 24, ZPixmap, 0,
                                 reinterpret_cast<char*>(const_cast<std::uint32_t*>(pixels.data())), pixels.width(),
                                 pixels.height(), 32, pixels.width() * 4);
    if (!image) return;
    // The words are in this machine's byte order; Xlib swaps them if the server's differs.
    image->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    XPutImage(display_, window_, gc_, image, a.left, a.top, a.left, a.top, a.width, a.height);
    image->data = nullptr;
    XDestroyImage(image);
    XFlush(display_);
  }

 private:
  Display* display_;
  ::Window window_;
  Visual* visual_;
  GC gc_;
};

}  // namespace

std::unique_ptr<X11Output> X11Output::open(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  Display* d = info.info.x11.display;
  const ::Window w = info.info.x11.window;
  XWindowAttributes attrs;
  if (!XGetWindowAttributes(d, w, &attrs) || attrs.depth != 24 || !attrs.visual) return nullptr;
  const Visual* v = attrs.visual;
  if (v->red_mask != 0xFF0000 || v->green_mask != 0xFF00 || v->blue_mask != 0xFF) return nullptr;
  // A depth of 24 must travel as 32 bits a pixel, as our pixels lie.
  int formats = 0;
  XPixmapFormatValues* list = XListPixmapFormats(d, &formats);
  bool fits = false;
  for (int i = 0; i < formats; ++i)
    if (list[i].depth == 24) fits = list[i].bits_per_pixel == 32;
  if (list) XFree(list);
  if (!fits) return nullptr;
  return std::make_unique<XlibOutput>(d, w, attrs.visual);
}

}  // namespace backend
