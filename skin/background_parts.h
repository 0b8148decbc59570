#pragma once
// What the backgrounds' files share: the canvas a screen's picture is drawn on
// in the screen's own coordinates, and a few strokes of paint. Only for the
// files that draw the backgrounds; the rest of the skin knows skin/backgrounds.h.
#include <cairo.h>

#include <cstdint>
#include <string>

#include "skin/image.h"
#include "skin/paint.h"
#include "skin/palette.h"
#include "skin/raster.h"

namespace skin {

// A picture drawn in the coordinates of the area it will be stretched over.
class Scene {
 public:
  Scene(int width, int height, double logical_width, double logical_height)
      : canvas_(width, height), area_{0, 0, logical_width, logical_height} {
    cairo_scale(canvas_.cr(), width / logical_width, height / logical_height);
  }
  cairo_t* cr() const { return canvas_.cr(); }
  const Rect& area() const { return area_; }

  Image finish(double grain, std::uint32_t seed) const {
    Image image = canvas_.opaque();
    add_grain(image, grain, seed);
    return image;
  }

 private:
  Canvas canvas_;
  Rect area_;
};

inline void paint_with(cairo_t* cr, const Pattern& p) {
  cairo_set_source(cr, p.get());
  cairo_paint(cr);
}

inline void fill_with(cairo_t* cr, const Pattern& p) {
  cairo_set_source(cr, p.get());
  cairo_fill(cr);
}

inline void dark_wall(cairo_t* cr, Rect area, double darkness, std::uint32_t seed) {
  plank_wall(cr, area, 30, seed);
  set_source(cr, mix(palette::wood_dark, palette::ink, 0.6), darkness);
  cairo_paint(cr);
}

// A line of text drawn at `origin`; the caller has chosen the font.
inline void text_at(cairo_t* cr, const std::string& text, Point origin, Rgb colour, double alpha = 1) {
  cairo_move_to(cr, origin.x, origin.y);
  set_source(cr, colour, alpha);
  cairo_show_text(cr, text.c_str());
  cairo_new_path(cr);
}

}  // namespace skin
