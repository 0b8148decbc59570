#pragma once
// Cairo drawing surface and the step that turns its antialiased result into a
// finished picture. Colour-keyed pictures need hard edges: a soft edge blended
// towards the key colour would show as a pink fringe once the key is removed.
#include <cairo.h>

#include <memory>

#include "skin/image.h"
#include "skin/palette.h"

namespace skin {

// Owners of Cairo's own objects.
struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const noexcept { cairo_surface_destroy(s); }
};
struct ContextDeleter {
  void operator()(cairo_t* c) const noexcept { cairo_destroy(c); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

class Canvas {
 public:
  // A transparent ARGB surface of width x height design pixels, each `scale`
  // device pixels wide: everything drawn in design units comes out at the
  // scale's resolution, and the finished picture is width*scale x height*scale.
  Canvas(int width, int height, int scale = 1);

  cairo_t* cr() const { return context_.get(); }
  int width() const { return width_; }
  int height() const { return height_; }
  int scale() const { return scale_; }

  // Pixels at least half covered become their own colour, fully opaque; the rest
  // become the key colour. A drawn pixel that happens to equal the key is nudged off it.
  Image keyed() const;

  // Every pixel as drawn, composited over black (paint a background first).
  Image opaque() const;

 private:
  int width_;
  int height_;
  int scale_;
  Surface surface_;
  Context context_;
};

void set_source(cairo_t* cr, Rgb colour, double alpha = 1.0);

// How many device pixels a design pixel of the surface cr draws on becomes.
double device_scale(cairo_t* cr);

}  // namespace skin
