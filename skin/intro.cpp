#include "skin/intro.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "skin/avi_writer.h"
#include "skin/backgrounds.h"
#include "skin/paint.h"
#include "skin/raster.h"

namespace skin {
namespace {

double smoothstep(double from, double to, double t) {
  const double x = std::clamp((t - from) / (to - from), 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

// A transparent layer in the client area's coordinates, at the video's size.
Canvas layer() {
  Canvas c(kIntroWidth, kIntroHeight);
  cairo_scale(c.cr(), kIntroWidth / kClientWidth, kIntroHeight / kClientHeight);
  return c;
}

void paint_layer(cairo_t* cr, const Canvas& layer, double dx, double dy, double alpha) {
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, cairo_get_target(layer.cr()), dx, dy);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

// Night over the sky: deep blue above, a rose glow at the horizon, fading with `amount`.
void paint_with_night(cairo_t* cr, double amount) {
  if (amount <= 0) return;
  const Pattern night = linear_gradient({0, 0}, {0, 260},
                                        {{0, Rgb{0x14, 0x1C, 0x3C}, amount},
                                         {0.65, Rgb{0x3A, 0x34, 0x5C}, amount * 0.9},
                                         {1, Rgb{0xC8, 0x7A, 0x6A}, amount * 0.75}});
  cairo_set_source(cr, night.get());
  cairo_paint(cr);
}

}  // namespace

// What does not change from frame to frame is drawn once.
struct IntroFrames::Layers {
  Canvas clouds = layer();
  Canvas far_hills = layer();
  Canvas land = layer();
  Canvas title = layer();
};

IntroFrames::IntroFrames() : layers_(std::make_unique<Layers>()) {
  menu_clouds(layers_->clouds.cr(), 0);
  menu_far_hills(layers_->far_hills.cr());
  menu_near_land(layers_->land.cr(), false);
  menu_title(layers_->title.cr());
}

IntroFrames::~IntroFrames() = default;

std::vector<std::uint32_t> IntroFrames::compose(double t) const {
  Canvas frame = layer();
  cairo_t* cr = frame.cr();
  const double dawn = smoothstep(0.3, 4.5, t);
  // The sun climbs out from behind the far hills while the night lifts off the sky.
  menu_sky(cr, kMenuSunY + 75 * (1 - smoothstep(0, 5.2, t)));
  paint_with_night(cr, 1 - dawn);
  paint_layer(cr, layers_->clouds, -40 * (1 - smoothstep(0, 8, t)), 0, 0.3 + 0.7 * dawn);
  paint_layer(cr, layers_->far_hills, 0, 0, 1);
  // The gallows rises from its foot, post first, then the beam and the rope.
  const double rise = smoothstep(1.8, 3.8, t);
  if (rise > 0) {
    cairo_save(cr);
    const double top = kMenuGallowsBase.y + 6 - (kMenuGallowsHeight + 14) * rise;
    cairo_rectangle(cr, kMenuGallowsBase.x - 40, top, 140, kMenuGallowsBase.y + 10 - top);
    cairo_clip(cr);
    menu_gallows(cr);
    cairo_restore(cr);
  }
  paint_layer(cr, layers_->land, 0, 0, 1);
  // The land lies in shadow until the sun is up.
  set_source(cr, Rgb{0x10, 0x14, 0x28}, 0.55 * (1 - dawn));
  cairo_paint(cr);
  const double name = smoothstep(4.0, 5.6, t);
  if (name > 0) paint_layer(cr, layers_->title, 0, -14 * (1 - name), name);
  menu_finish(cr);
  // Out of black at the start.
  set_source(cr, Rgb{0, 0, 0}, 1 - smoothstep(0, 1.2, t));
  cairo_paint(cr);

  cairo_surface_t* surface = cairo_get_target(cr);
  cairo_surface_flush(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<std::uint32_t> out(static_cast<std::size_t>(kIntroWidth) * kIntroHeight);
  for (int y = 0; y < kIntroHeight; ++y)
    std::memcpy(out.data() + static_cast<std::size_t>(y) * kIntroWidth, data + static_cast<std::size_t>(y) * stride,
                kIntroWidth * 4u);
  return out;
}

std::vector<std::uint32_t> IntroFrames::frame(int index) const {
  return compose(static_cast<double>(index) / kIntroFps);
}

}  // namespace skin

namespace skin {

std::vector<std::uint8_t> intro_avi() {
  const IntroFrames frames;
  // A whole picture every two seconds: in the still second half one costs as
  // much as seven of the pictures between.
  return encode_avi(
      {kIntroWidth, kIntroHeight, kIntroFps, kIntroFrames, 2 * kIntroFps, [&](int n) { return frames.frame(n); }},
      intro_sound(), kIntroRate);
}

}  // namespace skin
