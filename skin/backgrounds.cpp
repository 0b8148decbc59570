#include "skin/backgrounds.h"

#include <cmath>
#include <string>
#include <vector>

#include "skin/frames.h"
#include "skin/paint.h"
#include "skin/raster.h"
#include "skin/rng.h"
#include "skin/scenery.h"

namespace skin {
namespace {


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

void paint_with(cairo_t* cr, const Pattern& p) {
  cairo_set_source(cr, p.get());
  cairo_paint(cr);
}

void fill_with(cairo_t* cr, const Pattern& p) {
  cairo_set_source(cr, p.get());
  cairo_fill(cr);
}

void parchment_ground(cairo_t* cr, Rect area, std::uint32_t seed) {
  paint_with(cr, linear_gradient({area.x, area.y}, {area.right() * 0.3, area.bottom()},
                                 {{0, mix(palette::parchment, palette::white, 0.25)},
                                  {0.6, palette::parchment},
                                  {1, palette::parchment_dark}}));
  mottle(cr, area, palette::rope_dark, palette::white, 0.10, seed);
}

void dark_wall(cairo_t* cr, Rect area, double darkness, std::uint32_t seed) {
  plank_wall(cr, area, 30, seed);
  set_source(cr, mix(palette::wood_dark, palette::ink, 0.6), darkness);
  cairo_paint(cr);
}

// A line of text drawn at `origin`; the caller has chosen the font.
void text_at(cairo_t* cr, const std::string& text, Point origin, Rgb colour, double alpha = 1) {
  cairo_move_to(cr, origin.x, origin.y);
  set_source(cr, colour, alpha);
  cairo_show_text(cr, text.c_str());
  cairo_new_path(cr);
}

// A pen sketch of the gallows with a hanging word below, faint on the parchment.
void ink_sketch(cairo_t* cr, Point base, double height, double alpha) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  set_source(cr, palette::ink, alpha);
  const double beam = height * 0.6;
  auto stroke = [&](double width) {
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  };
  // Ground, post, beam and brace drawn as a quick hand would: slightly off-straight.
  cairo_move_to(cr, base.x - height * 0.3, base.y + 1);
  cairo_curve_to(cr, base.x, base.y - 2, base.x + height * 0.3, base.y + 2, base.x + height * 0.55, base.y);
  stroke(1.6);
  cairo_move_to(cr, base.x, base.y);
  cairo_curve_to(cr, base.x - 1.5, base.y - height * 0.4, base.x + 1.5, base.y - height * 0.7, base.x, base.y - height);
  stroke(2.2);
  cairo_move_to(cr, base.x - 6, base.y - height);
  cairo_curve_to(cr, base.x + beam * 0.3, base.y - height - 1.5, base.x + beam * 0.7, base.y - height + 1.5,
                 base.x + beam, base.y - height);
  stroke(2.2);
  cairo_move_to(cr, base.x, base.y - height * 0.78);
  cairo_line_to(cr, base.x + height * 0.22, base.y - height);
  stroke(1.6);
  const double rx = base.x + beam * 0.85;
  cairo_move_to(cr, rx, base.y - height);
  cairo_line_to(cr, rx, base.y - height * 0.8);
  stroke(1.2);
  // A figure, sketched.
  const double head = height * 0.07;
  cairo_arc(cr, rx, base.y - height * 0.8 + head, head, 0, 2 * kPi);
  stroke(1.4);
  const double neck = base.y - height * 0.8 + head * 2;
  cairo_move_to(cr, rx, neck);
  cairo_line_to(cr, rx, neck + height * 0.25);
  cairo_move_to(cr, rx - height * 0.1, neck + height * 0.16);
  cairo_line_to(cr, rx, neck + height * 0.06);
  cairo_line_to(cr, rx + height * 0.1, neck + height * 0.16);
  cairo_move_to(cr, rx - height * 0.08, neck + height * 0.42);
  cairo_line_to(cr, rx, neck + height * 0.25);
  cairo_line_to(cr, rx + height * 0.08, neck + height * 0.42);
  stroke(1.4);
  // The word being guessed, a few letters found: a letter or a blank per place.
  select_font(cr, Face::serif_bold_italic, height * 0.1);
  const char* letters[] = {"W", "", "S", "", "E", "", "E", "C"};
  const double step = height * 0.095;
  const double left = base.x - height * 0.3;
  for (int i = 0; i < 8; ++i) {
    const double x = left + i * step;
    const double y = base.y + height * 0.17;
    cairo_move_to(cr, x, y + 3);
    cairo_line_to(cr, x + step * 0.72, y + 3);
    stroke(1.1);
    if (*letters[i] != 0) {
      select_font(cr, Face::serif_bold_italic, height * 0.1);
      const double w = text_width(cr, letters[i]);
      text_at(cr, letters[i], {x + (step * 0.72 - w) / 2, y}, palette::ink, alpha);
    }
  }
  cairo_restore(cr);
}


}  // namespace

void menu_sky(cairo_t* cr, double sun_y) {
  paint_with(cr, linear_gradient({0, 0}, {0, 300},
                                 {{0, Rgb{0x86, 0xB8, 0xC4}},
                                  {0.5, Rgb{0xC9, 0xDE, 0xD0}},
                                  {0.85, Rgb{0xF6, 0xE4, 0xBC}},
                                  {1, Rgb{0xF8, 0xDC, 0xA8}}}));
  // A low afternoon sun behind the hill.
  glow(cr, {352, sun_y}, 26, 210, Rgb{0xFF, 0xF1, 0xC8}, 0.9);
  cairo_arc(cr, 352, sun_y, 22, 0, 2 * kPi);
  set_source(cr, Rgb{0xFF, 0xF6, 0xDE});
  cairo_fill(cr);
}

void menu_clouds(cairo_t* cr, double drift) {
  cloud(cr, {330 + drift, 42}, 120, Rgb{0xFB, 0xF6, 0xEA}, Rgb{0x8E, 0xA9, 0xB4}, 0.9, 1);
  cloud(cr, {150 + drift * 0.7, 182}, 84, Rgb{0xFB, 0xF2, 0xE0}, Rgb{0xA8, 0xB4, 0xA8}, 0.8, 2);
  cloud(cr, {505 + drift * 0.5, 262}, 70, Rgb{0xFB, 0xF0, 0xDA}, Rgb{0xC0, 0xA8, 0x90}, 0.55, 3);
  birds(cr, {380 + drift * 2, 120, 70, 40}, 4, palette::ink, 0.55, 4);
}

void menu_far_hills(cairo_t* cr) {
  const Rgb far = mix(palette::accent_teal, Rgb{0xD8, 0xE0, 0xC8}, 0.62);
  land(cr, {{-10, 252}, {80, 238}, {190, 250}, {300, 236}, {420, 248}, {564, 236}}, 400, far,
       mix(far, palette::accent_teal, 0.3));
}

void menu_near_land(cairo_t* cr, bool with_gallows) {
  const Rect a{0, 0, kClientWidth, kClientHeight};
  const Rgb mid = mix(palette::accent_teal, Rgb{0x8A, 0xA0, 0x58}, 0.55);
  land(cr, {{-10, 282}, {120, 268}, {260, 284}, {400, 270}, {564, 284}}, 400, mid, mix(mid, palette::wood_dark, 0.3));
  const Rgb near = Rgb{0x7C, 0x92, 0x46};
  land(cr, {{-10, 300}, {110, 284}, {240, 270}, {330, 288}, {450, 312}, {564, 318}}, 400, near,
       mix(near, palette::wood_dark, 0.45));
  // A worn path winding up the hill to the gallows.
  cairo_new_path(cr);
  cairo_move_to(cr, 300, 400);
  cairo_curve_to(cr, 250, 360, 330, 320, 268, 292);
  cairo_curve_to(cr, 258, 284, 256, 278, 252, 275);
  cairo_line_to(cr, 248, 276);
  cairo_curve_to(cr, 250, 282, 248, 288, 252, 294);
  cairo_curve_to(cr, 300, 326, 196, 360, 232, 400);
  cairo_close_path(cr);
  fill_with(cr,
            linear_gradient({0, 275}, {0, 391}, {{0, Rgb{0xC8, 0xB0, 0x78}, 0.55}, {1, Rgb{0xD8, 0xC0, 0x88}, 0.9}}));
  cairo_new_path(cr);
  if (with_gallows) menu_gallows(cr);
  leafy_tree(cr, {46, 336}, 170, Rgb{0x3F, 0x5A, 0x2E}, Rgb{0x9C, 0xAE, 0x55}, palette::wood_dark, 5);
  grass(cr, {0, 300, a.w, a.h - 300}, Rgb{0x3F, 0x52, 0x22}, Rgb{0xB8, 0xC2, 0x6A}, 900, 6);
  land(cr, {{-10, 368}, {140, 358}, {300, 370}, {450, 362}, {564, 372}}, 400, Rgb{0x5E, 0x74, 0x30},
       Rgb{0x44, 0x52, 0x22});
  grass(cr, {0, 356, a.w, 36}, Rgb{0x2E, 0x3C, 0x18}, Rgb{0x9C, 0xA8, 0x48}, 500, 7);
}

void menu_gallows(cairo_t* cr) { gallows_silhouette(cr, kMenuGallowsBase, kMenuGallowsHeight, palette::wood_dark); }

void menu_title(cairo_t* cr) {
  // The game's name, painted over the sky with a wax seal for the version.
  select_font(cr, Face::serif_bold, 60);
  const std::string name = "Tramvel";
  const Point origin{34, 96};
  soft_shadow(
      cr,
      [&](cairo_t* k) {
        cairo_move_to(k, origin.x, origin.y);
        cairo_text_path(k, name.c_str());
        cairo_set_line_width(k, 6);
        cairo_stroke_preserve(k);
        cairo_fill(k);
      },
      7, {0, 0}, Rgb{0xFF, 0xF8, 0xE8}, 0.85);
  cairo_move_to(cr, origin.x, origin.y + 2);
  cairo_text_path(cr, name.c_str());
  set_source(cr, palette::wood_dark, 0.35);
  cairo_fill(cr);
  cairo_move_to(cr, origin.x, origin.y);
  cairo_text_path(cr, name.c_str());
  fill_with(cr, linear_gradient({0, origin.y - 44}, {0, origin.y},
                                {{0, mix(palette::ink, palette::wood, 0.45)}, {1, palette::ink}}));
  cairo_new_path(cr);
  const double name_w = text_width(cr, name);
  const Point seal{origin.x + name_w + 36, 66};
  soft_shadow(
      cr,
      [&](cairo_t* k) {
        cairo_arc(k, seal.x, seal.y, 27, 0, 2 * kPi);
        cairo_fill(k);
      },
      4, {2, 3}, palette::black, 0.45);
  cairo_new_path(cr);
  for (int i = 0; i <= 48; ++i) {
    const double t = i * 2 * kPi / 48;
    const double r = 27 + 1.6 * std::sin(t * 7) + 1.0 * std::sin(t * 11 + 1);
    cairo_line_to(cr, seal.x + std::cos(t) * r, seal.y + std::sin(t) * r);
  }
  cairo_close_path(cr);
  fill_with(cr, radial_gradient({seal.x - 8, seal.y - 9}, 0, 34,
                                {{0, mix(palette::accent_red, palette::white, 0.3)},
                                 {0.6, palette::accent_red},
                                 {1, mix(palette::accent_red, palette::ink, 0.45)}}));
  cairo_new_path(cr);
  cairo_arc(cr, seal.x, seal.y, 20, 0, 2 * kPi);
  set_source(cr, mix(palette::accent_red, palette::ink, 0.4), 0.7);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  select_font(cr, Face::serif_bold, 20);
  const Point v = centred_text_origin(cr, "2.0", seal);
  shadowed_text(cr, "2.0", v, mix(palette::parchment, palette::accent_red, 0.15),
                mix(palette::accent_red, palette::ink, 0.6), 0.9);
  select_font(cr, Face::serif_bold_italic, 20);
  const std::string tagline = "gra w wisielca";
  soft_shadow(
      cr,
      [&](cairo_t* k) {
        cairo_move_to(k, 40, 128);
        cairo_text_path(k, tagline.c_str());
        cairo_set_line_width(k, 4);
        cairo_stroke_preserve(k);
        cairo_fill(k);
      },
      5, {0, 0}, Rgb{0xFF, 0xF8, 0xE8}, 0.7);
  text_at(cr, tagline, {40, 128}, palette::wood);
  cairo_move_to(cr, 40 + text_width(cr, tagline) + 10, 122);
  cairo_line_to(cr, 40 + name_w + 58, 122);
  set_source(cr, palette::wood, 0.7);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);

}

void menu_finish(cairo_t* cr) { vignette(cr, {0, 0, kClientWidth, kClientHeight}, palette::wood_dark, 0.45); }

Image menu_background(int width, int height) {
  Scene scene(width, height, kClientWidth, kClientHeight);
  cairo_t* cr = scene.cr();
  menu_sky(cr, kMenuSunY);
  menu_clouds(cr, 0);
  menu_far_hills(cr);
  menu_near_land(cr, true);
  menu_title(cr);
  menu_finish(cr);
  return scene.finish(2.2, 11);
}

Image level_select_background(int width, int height) {
  Scene scene(width, height, kClientWidth, kClientHeight);
  cairo_t* cr = scene.cr();
  const Rect a = scene.area();
  parchment_ground(cr, a, 21);
  // The level buttons stay in one centred column at their distance from the
  // top whatever the window's size, so no panel is painted behind them: the
  // parchment itself is their ground.
  ink_sketch(cr, {392, 292}, 190, 0.28);
  // The game keeps this frame at its size in a filled window.
  const double frame = frames::kLevelSelection.top;
  wooden_frame(cr, a, frame, 22);
  vignette(cr, a.inset(frame), palette::rope_dark, 0.35);
  return scene.finish(2.4, 23);
}

Image authors_background(int width, int height) {
  Scene scene(width, height, width, height);
  cairo_t* cr = scene.cr();
  const Rect a = scene.area();
  parchment_ground(cr, a, 31);
  vignette(cr, a, palette::rope_dark, 0.55, 0.55);
  // A printer's border: a gold rule and a fine ink rule, with diamonds at the corners.
  const Rect border = a.inset(7);
  double_rule(cr, border, 3.5, {4, palette::gold, 1.0, 1.6}, {2, palette::wood, 0.6, 0.8});
  for (Point c : {Point{border.x, border.y}, Point{border.right(), border.y}, Point{border.x, border.bottom()},
                  Point{border.right(), border.bottom()}})
    diamond(cr, c, 5);
  // A quill resting in the lower corner.
  cairo_save(cr);
  cairo_translate(cr, 30, 418);
  cairo_rotate(cr, -0.9);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, 10, -6, 34, -8, 52, -4);
  cairo_curve_to(cr, 36, 2, 14, 3, 0, 0);
  set_source(cr, palette::wood, 0.35);
  cairo_fill(cr);
  cairo_move_to(cr, -8, 1);
  cairo_line_to(cr, 50, -4);
  set_source(cr, palette::wood_dark, 0.45);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  cairo_restore(cr);
  return scene.finish(2.2, 33);
}

Image score_plaque(Level level, int width, int height) {
  // The level's own finish: honey wood by day, parchment at dusk, stained at night.
  const BoardFinish finish = level == Level::easy     ? BoardFinish::honey
                             : level == Level::medium ? BoardFinish::parchment
                                                      : BoardFinish::stained;
  Canvas canvas(width, height);
  // Keyed: the soft shadow of a board in a scene is left out; its darker rim stays.
  board(canvas.cr(), {0, 0, double(width), double(height)}, 6, finish, 601);
  return canvas.keyed();
}

Image name_entry_desk(int width, int height) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  const Rect desk{0, 0, double(width), double(height)};
  board(cr, desk, 8, BoardFinish::stained, 92);
  cairo_move_to(cr, desk.x + 14, desk.y + 7.5);
  cairo_line_to(cr, desk.right() - 14, desk.y + 7.5);
  set_source(cr, palette::gold, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  return canvas.keyed();
}

Image level_background(Level level, int width, int height) {
  Scene scene(width, height, kClientWidth, kClientHeight);
  cairo_t* cr = scene.cr();
  const Rect a = scene.area();
  switch (level) {
    case Level::easy: {
      // Sunny meadow. The gallows (207..386 × 93..354) stands on the hill at y ≈ 341.
      paint_with(
          cr, linear_gradient({0, 0}, {0, 330},
                              {{0, Rgb{0x6F, 0xAE, 0xD6}}, {0.6, Rgb{0xB6, 0xD9, 0xEA}}, {1, Rgb{0xEE, 0xF4, 0xE2}}}));
      sun_rays(cr, {470, 190}, 30, 150, 16, Rgb{0xFF, 0xFA, 0xE0}, 0.35);
      glow(cr, {470, 190}, 30, 190, Rgb{0xFF, 0xF6, 0xD0}, 0.75);
      cairo_arc(cr, 470, 190, 24, 0, 2 * kPi);
      set_source(cr, Rgb{0xFF, 0xFA, 0xE8});
      cairo_fill(cr);
      cloud(cr, {300, 50}, 110, palette::white, Rgb{0x7E, 0xA4, 0xC0}, 0.85, 41);
      cloud(cr, {470, 265}, 80, palette::white, Rgb{0x90, 0xB0, 0xC4}, 0.7, 42);
      cloud(cr, {95, 60}, 90, palette::white, Rgb{0x7E, 0xA4, 0xC0}, 0.6, 43);
      birds(cr, {200, 60, 60, 30}, 3, Rgb{0x30, 0x40, 0x50}, 0.5, 44);
      const Rgb far = Rgb{0x9C, 0xC4, 0xB0};
      village(cr, {392, 287}, 0.9, mix(far, palette::accent_teal, 0.35), 48);
      land(cr, {{-10, 300}, {110, 286}, {250, 298}, {380, 282}, {564, 296}}, 400, far,
           mix(far, palette::accent_teal, 0.3));
      land(cr, {{-10, 330}, {120, 318}, {230, 340}, {300, 342}, {380, 336}, {460, 320}, {564, 330}}, 400,
           Rgb{0x8C, 0xB8, 0x4E}, Rgb{0x5E, 0x8A, 0x32});
      leafy_tree(cr, {520, 335}, 120, Rgb{0x3C, 0x6A, 0x2A}, Rgb{0x9C, 0xC4, 0x58}, palette::wood, 45);
      grass(cr, {0, 320, a.w, 71}, Rgb{0x3E, 0x66, 0x22}, Rgb{0xC8, 0xDC, 0x78}, 1200, 46);
      // Meadow flowers.
      Lcg rng(47);
      for (int i = 0; i < 70; ++i) {
        const Point p{rng.between(170, 554), rng.between(350, 391)};
        cairo_arc(cr, p.x, p.y, rng.between(0.9, 1.7), 0, 2 * kPi);
        set_source(cr,
                   rng.next() < 0.5   ? palette::white
                   : rng.next() < 0.5 ? palette::gold
                                      : Rgb{0xE8, 0x8C, 0x9C},
                   0.9);
        cairo_fill(cr);
      }
      vignette(cr, a, Rgb{0x20, 0x40, 0x30}, 0.35, 0.55);
      break;
    }
    case Level::medium: {
      // Autumn sunset. The gallows (244..423 × 97..358) stands on the hill at y ≈ 345.
      paint_with(cr, linear_gradient({0, 0}, {0, 340},
                                     {{0, Rgb{0x4C, 0x3E, 0x6E}},
                                      {0.35, Rgb{0xC0, 0x66, 0x5C}},
                                      {0.7, Rgb{0xF2, 0xA6, 0x5A}},
                                      {1, Rgb{0xFB, 0xDC, 0x98}}}));
      glow(cr, {330, 305}, 40, 300, Rgb{0xFF, 0xE6, 0xA0}, 0.85);
      cairo_arc(cr, 330, 305, 34, 0, 2 * kPi);
      set_source(cr, Rgb{0xFF, 0xEC, 0xB8});
      cairo_fill(cr);
      cloud_streak(cr, {40, 52, 260, 16}, Rgb{0x7A, 0x4A, 0x6E}, Rgb{0xFF, 0xB0, 0x88}, 0.75);
      cloud_streak(cr, {200, 96, 230, 12}, Rgb{0x9A, 0x58, 0x68}, Rgb{0xFF, 0xC8, 0x90}, 0.7);
      cloud_streak(cr, {-30, 150, 200, 10}, Rgb{0xB0, 0x66, 0x64}, Rgb{0xFF, 0xD0, 0x98}, 0.6);
      cloud_streak(cr, {360, 200, 220, 10}, Rgb{0xC8, 0x78, 0x60}, Rgb{0xFF, 0xDC, 0xA0}, 0.55);
      birds(cr, {180, 150, 70, 40}, 5, Rgb{0x3A, 0x22, 0x22}, 0.6, 53);
      land(cr, {{-10, 312}, {120, 300}, {260, 314}, {400, 298}, {564, 310}}, 400, Rgb{0xA8, 0x62, 0x4A},
           Rgb{0x7E, 0x44, 0x3A});
      leafy_tree(cr, {190, 318}, 92, Rgb{0x8E, 0x2E, 0x1E}, Rgb{0xE8, 0x8A, 0x30}, palette::wood_dark, 54);
      leafy_tree(cr, {505, 322}, 130, Rgb{0x94, 0x3A, 0x18}, Rgb{0xF0, 0xA8, 0x3A}, palette::wood_dark, 55);
      land(cr, {{-10, 342}, {120, 332}, {250, 346}, {340, 348}, {430, 342}, {564, 336}}, 400, Rgb{0x9A, 0x6C, 0x32},
           Rgb{0x5E, 0x3A, 0x1C});
      grass(cr, {0, 334, a.w, 57}, Rgb{0x4E, 0x30, 0x14}, Rgb{0xD8, 0xA0, 0x50}, 1000, 56);
      // Falling leaves.
      Lcg rng(57);
      for (int i = 0; i < 16; ++i) {
        const Point p{rng.between(180, 540), rng.between(150, 370)};
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        cairo_rotate(cr, rng.between(0, 2 * kPi));
        cairo_scale(cr, 1, 0.5);
        cairo_arc(cr, 0, 0, rng.between(2.2, 3.4), 0, 2 * kPi);
        cairo_restore(cr);
        set_source(cr, mix(palette::accent_red, palette::gold, rng.next()), 0.9);
        cairo_fill(cr);
      }
      vignette(cr, a, Rgb{0x40, 0x18, 0x20}, 0.45, 0.5);
      break;
    }
    case Level::hard: {
      // Stormy night. The gallows (202..381 × 68..329) stands on the hill at y ≈ 316,
      // against the full moon, so its dark wood and ink still read.
      paint_with(
          cr, linear_gradient({0, 0}, {0, 330},
                              {{0, Rgb{0x0B, 0x10, 0x22}}, {0.7, Rgb{0x1E, 0x2A, 0x4A}}, {1, Rgb{0x34, 0x44, 0x66}}}));
      stars(cr, {0, 0, a.w, 200}, 90, 61);
      glow(cr, {292, 196}, 120, 250, Rgb{0xC8, 0xD8, 0xF0}, 0.55);
      cairo_arc(cr, 292, 196, 118, 0, 2 * kPi);
      fill_with(
          cr, radial_gradient({270, 170}, 10, 130,
                              {{0, Rgb{0xF6, 0xF2, 0xE2}}, {0.8, Rgb{0xE0, 0xE2, 0xDA}}, {1, Rgb{0xC4, 0xCC, 0xD2}}}));
      // Seas on the moon.
      Lcg rng(62);
      cairo_save(cr);
      cairo_arc(cr, 292, 196, 118, 0, 2 * kPi);
      cairo_clip(cr);
      for (int i = 0; i < 9; ++i) {
        const Point c{292 + rng.between(-80, 80), 196 + rng.between(-80, 80)};
        const double r = rng.between(10, 30);
        paint_with(cr, radial_gradient(c, 0, r, {{0, Rgb{0xA8, 0xB0, 0xB8}, 0.35}, {1, Rgb{0xA8, 0xB0, 0xB8}, 0}}));
      }
      cairo_restore(cr);
      // A dark band of cloud drifting across the moon, where the white "BONUS +5"
      // blinks (y 148..168); its upper edge catches the moonlight.
      auto band = [](cairo_t* k, double dy) {
        for (const Rect& e : {Rect{150, 142, 300, 30}, Rect{196, 133, 150, 24}, Rect{300, 146, 170, 26}}) {
          cairo_save(k);
          cairo_translate(k, e.centre().x, e.centre().y + dy);
          cairo_scale(k, e.w / 2, e.h / 2);
          cairo_new_sub_path(k);
          cairo_arc(k, 0, 0, 1, 0, 2 * kPi);
          cairo_restore(k);
        }
        cairo_fill(k);
      };
      soft_shadow(
          cr, [&](cairo_t* k) { band(k, -2.5); }, 3, {0, 0}, Rgb{0xE4, 0xEA, 0xF6}, 0.55);
      soft_shadow(
          cr, [&](cairo_t* k) { band(k, 0); }, 4, {0, 0}, Rgb{0x24, 0x2C, 0x44}, 0.95);
      cloud(cr, {120, 70}, 150, Rgb{0x4A, 0x56, 0x74}, Rgb{0x0A, 0x0E, 0x1A}, 0.9, 63);
      cloud(cr, {470, 120}, 120, Rgb{0x44, 0x50, 0x6C}, Rgb{0x0A, 0x0E, 0x1A}, 0.85, 64);
      cloud(cr, {410, 40}, 90, Rgb{0x3A, 0x46, 0x62}, Rgb{0x0A, 0x0E, 0x1A}, 0.8, 65);
      lightning(cr, {505, 130}, {472, 290}, 66);
      land(cr, {{-10, 300}, {120, 288}, {260, 298}, {400, 286}, {564, 300}}, 400, Rgb{0x22, 0x2A, 0x3E},
           Rgb{0x14, 0x18, 0x26});
      bare_tree(cr, {60, 330}, 170, Rgb{0x10, 0x12, 0x1C}, 67);
      land(cr, {{-10, 330}, {130, 322}, {220, 316}, {300, 316}, {380, 320}, {470, 330}, {564, 326}}, 400,
           Rgb{0x2A, 0x30, 0x3A}, Rgb{0x12, 0x14, 0x1C});
      grass(cr, {0, 318, a.w, 73}, Rgb{0x0E, 0x12, 0x18}, Rgb{0x4A, 0x58, 0x6A}, 800, 68);
      rain(cr, a, 260, 0.35, 69);
      vignette(cr, a, palette::black, 0.5, 0.5);
      break;
    }
  }
  return scene.finish(2.0, 70 + static_cast<std::uint32_t>(level));
}

Image scores_background(int width, int height) {
  Scene scene(width, height, kClientWidth, kClientHeight);
  cairo_t* cr = scene.cr();
  const Rect a = scene.area();
  dark_wall(cr, a, 0.45, 81);
  // The chalkboard holds the whole screen: the level's title and arrows at the
  // top, the table (headings at y 128, rows 160 … 296) and the buttons at the
  // bottom. The controls keep their distances to the top or the bottom in a
  // filled window, so only a board reaching from near the top to near the
  // bottom lies under them at every size.
  // The game keeps this frame and the ledge at their thickness in a filled
  // window: the wood's inner edge lies on the band's.
  const double wood = 10;
  const frames::Band band = frames::kScores;
  const Rect frame{band.left - wood, band.top - wood, kClientWidth - band.left - band.right + 2 * wood,
                   kClientHeight - band.top - band.bottom + 2 * wood};
  soft_shadow(
      cr,
      [&](cairo_t* k) {
        cairo_rectangle(k, frame.x, frame.y, frame.w, frame.h);
        cairo_fill(k);
      },
      8, {3, 6}, palette::black, 0.6);
  const Rect slate{frame.x + 10, frame.y + 10, frame.w - 20, frame.h - 20};
  cairo_rectangle(cr, slate.x, slate.y, slate.w, slate.h);
  fill_with(
      cr, linear_gradient({0, slate.y}, {0, slate.bottom()}, {{0, Rgb{0x2E, 0x3E, 0x38}}, {1, Rgb{0x1E, 0x2A, 0x27}}}));
  cairo_new_path(cr);
  mottle(cr, slate, palette::black, Rgb{0xC8, 0xD4, 0xCC}, 0.06, 83);
  // Old chalk, wiped: faint broad smears.
  Lcg rng(84);
  cairo_save(cr);
  cairo_rectangle(cr, slate.x, slate.y, slate.w, slate.h);
  cairo_clip(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 7; ++i) {
    const Point p{rng.between(slate.x, slate.right()), rng.between(slate.y, slate.bottom())};
    cairo_move_to(cr, p.x, p.y);
    cairo_curve_to(cr, p.x + 40, p.y - 12, p.x + 80, p.y + 10, p.x + rng.between(90, 160), p.y + rng.between(-10, 10));
    set_source(cr, Rgb{0xE0, 0xE6, 0xE0}, 0.035);
    cairo_set_line_width(cr, rng.between(14, 26));
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // A chalk doodle of the gallows in the corner, and the ledge with a stick of chalk.
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set_source(cr, Rgb{0xE8, 0xEC, 0xE4}, 0.22);
  cairo_set_line_width(cr, 1.6);
  const Point g{470, 300};
  cairo_move_to(cr, g.x - 14, g.y);
  cairo_line_to(cr, g.x + 26, g.y);
  cairo_move_to(cr, g.x, g.y);
  cairo_line_to(cr, g.x, g.y - 52);
  cairo_line_to(cr, g.x + 30, g.y - 52);
  cairo_line_to(cr, g.x + 30, g.y - 44);
  cairo_move_to(cr, g.x, g.y - 40);
  cairo_line_to(cr, g.x + 12, g.y - 52);
  cairo_stroke(cr);
  cairo_arc(cr, g.x + 30, g.y - 39, 5, 0, 2 * kPi);
  cairo_stroke(cr);
  cairo_restore(cr);
  wooden_frame(cr, frame, wood, 85);
  const Rect ledge{frame.x + 30, frame.bottom() - 2, frame.w - 60, 8};
  board(cr, ledge, 2, BoardFinish::honey, 86);
  cairo_rectangle(cr, 420, ledge.y - 3, 22, 4);
  set_source(cr, Rgb{0xF2, 0xF0, 0xE8});
  cairo_fill(cr);
  vignette(cr, a, palette::black, 0.5, 0.5);
  return scene.finish(2.0, 87);
}

namespace {

// Chalk on the slate, drawn opaque in the colour a stroke of chalk leaves on
// it, so the colour-keyed picture needs no blending by the game.
constexpr Rgb kChalkRule{0x5E, 0x6C, 0x66};
constexpr Rgb kChalkLine{0x8C, 0x98, 0x91};

// A rule from x0 to x1, two pixels thick, whole pixels from y down: a keyed
// picture has no half-covered pixels, so a slanted line would break into steps.
void chalk_rule(cairo_t* cr, double x0, double x1, int y) {
  cairo_move_to(cr, x0, y + 1);
  cairo_line_to(cr, x1, y + 1);
  cairo_stroke(cr);
}

}  // namespace

Image score_table_rules(int width, int height, int first_row, int row_pitch, int rows) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set_source(cr, kChalkRule);
  cairo_set_line_width(cr, 2);
  // Under the headings, then between the rows and under the last.
  chalk_rule(cr, 3, width - 3, 0);
  for (int r = 1; r <= rows; ++r) chalk_rule(cr, 6, width - 6, first_row + row_pitch * r - row_pitch / 6 - 1);
  return canvas.keyed();
}

Image level_choice_frame(int width, int height) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  set_source(cr, kChalkLine);
  cairo_set_line_width(cr, 1.6);
  rounded_rect(cr, Rect{2, 2, width - 4.0, height - 4.0}, 9);
  cairo_stroke(cr);
  return canvas.keyed();
}

constexpr Rgb kOldGold{0xA8, 0x80, 0x3A};
constexpr Rgb kOldGoldDim{0x7A, 0x62, 0x34};

Image options_group_frame(int width, int height) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  // An old-gold line with a finer one inside it, quieter than the captions.
  set_source(cr, kOldGold);
  cairo_set_line_width(cr, 1.6);
  rounded_rect(cr, Rect{2, 2, width - 4.0, height - 4.0}, 8);
  cairo_stroke(cr);
  set_source(cr, kOldGoldDim);
  cairo_set_line_width(cr, 1.1);
  rounded_rect(cr, Rect{6, 6, width - 12.0, height - 12.0}, 5);
  cairo_stroke(cr);
  return canvas.keyed();
}

Image name_entry_background(int width, int height) {
  Scene scene(width, height, kClientWidth, kClientHeight);
  cairo_t* cr = scene.cr();
  const Rect a = scene.area();
  dark_wall(cr, a, 0.6, 91);
  // Warm light from above on the title, with faint rays.
  const Point light{277, 80};
  cairo_save(cr);
  for (int i = 0; i < 18; ++i) {
    const double a0 = i * 2 * kPi / 18;
    cairo_move_to(cr, light.x, light.y);
    cairo_arc(cr, light.x, light.y, 420, a0, a0 + kPi / 18);
    cairo_close_path(cr);
  }
  fill_with(cr, radial_gradient(light, 20, 320, {{0, palette::gold, 0.14}, {1, palette::gold, 0}}));
  cairo_restore(cr);
  cairo_new_path(cr);
  glow(cr, light, 90, 300, Rgb{0xFF, 0xD8, 0x90}, 0.4);
  // The desk under the name and points is a picture of its own (name_entry_desk),
  // which the game lays under those controls at every size.
  vignette(cr, a, palette::black, 0.55, 0.5);
  return scene.finish(2.0, 93);
}

Image question_background(int width, int height) {
  Scene scene(width, height, kClientWidth, kClientHeight);
  cairo_t* cr = scene.cr();
  const Rect a = scene.area();
  // The game behind seems dimmed: a dark wall in a cool tint.
  dark_wall(cr, a, 0.55, 101);
  set_source(cr, mix(palette::accent_teal, palette::ink, 0.7), 0.45);
  cairo_paint(cr);
  // The question card: title at 57..397 × 112..176, answers at y 192..220;
  // in a filled window they keep their places on the card as it grows.
  pinned_sheet(cr, {30, 88, 394, 156}, 102);
  // A noose hangs at the right, lit from the left.
  const double x = 488;
  auto noose = [&](cairo_t* k, double width) {
    cairo_new_path(k);
    cairo_move_to(k, x, -5);
    cairo_line_to(k, x, 186);
    cairo_set_line_width(k, width);
    cairo_stroke(k);
    cairo_save(k);
    cairo_translate(k, x, 214);
    cairo_scale(k, 0.72, 1);
    cairo_arc(k, 0, 0, 28, 0, 2 * kPi);
    cairo_restore(k);
    cairo_set_line_width(k, width);
    cairo_stroke(k);
  };
  soft_shadow(
      cr, [&](cairo_t* k) { noose(k, 6); }, 6, {8, 6}, palette::black, 0.6);
  set_source(cr, palette::rope_dark);
  noose(cr, 6);
  set_source(cr, palette::rope);
  noose(cr, 3.4);
  // Its knot.
  for (int i = 0; i < 6; ++i) {
    rounded_rect(cr, {x - 6, 172 + i * 3.2, 12, 3.4}, 1.6);
    set_source(cr, palette::rope);
    cairo_fill_preserve(cr);
    set_source(cr, palette::rope_dark);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  vignette(cr, a, palette::black, 0.6, 0.45);
  return scene.finish(2.0, 103);
}

Image options_background(int width, int height) {
  Scene scene(width, height, kClientWidth, kClientHeight);
  cairo_t* cr = scene.cr();
  const Rect a = scene.area();
  // Deep teal, like the cloth of a music room; captions on it are white and silver.
  paint_with(cr,
             radial_gradient({250, 140}, 20, 420,
                             {{0, Rgb{0x23, 0x5A, 0x52}}, {0.6, Rgb{0x17, 0x3A, 0x36}}, {1, Rgb{0x0E, 0x1E, 0x1E}}}));
  mottle(cr, a, palette::black, Rgb{0x6A, 0xA8, 0x98}, 0.05, 111);
  // Damask-like rows of faint diamonds.
  for (double y = 12; y < a.h; y += 24)
    for (double x = (static_cast<int>(y / 24) % 2) * 12; x < a.w; x += 24) {
      cairo_move_to(cr, x, y - 3);
      cairo_line_to(cr, x + 3, y);
      cairo_line_to(cr, x, y + 3);
      cairo_line_to(cr, x - 3, y);
      cairo_close_path(cr);
    }
  set_source(cr, palette::gold, 0.05);
  cairo_fill(cr);
  // A stave with notes, low on the left, and a horn low on the right, in faint gold.
  cairo_save(cr);
  set_source(cr, palette::gold, 0.16);
  cairo_set_line_width(cr, 1);
  for (int i = 0; i < 5; ++i) {
    cairo_move_to(cr, 14, 276 + i * 6);
    cairo_curve_to(cr, 60, 272 + i * 6, 110, 282 + i * 6, 170, 278 + i * 6);
  }
  cairo_stroke(cr);
  const Point notes[] = {{40, 292}, {70, 283}, {100, 289}, {132, 280}};
  for (const Point& n : notes) {
    cairo_save(cr);
    cairo_translate(cr, n.x, n.y);
    cairo_rotate(cr, -0.4);
    cairo_scale(cr, 1.35, 1);
    cairo_arc(cr, 0, 0, 3.4, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_fill(cr);
    cairo_move_to(cr, n.x + 4.2, n.y - 1);
    cairo_line_to(cr, n.x + 4.2, n.y - 22);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // A loudspeaker for the effects column.
  cairo_save(cr);
  cairo_translate(cr, 462, 250);
  cairo_move_to(cr, -26, -10);
  cairo_line_to(cr, -12, -10);
  cairo_line_to(cr, 6, -28);
  cairo_line_to(cr, 6, 28);
  cairo_line_to(cr, -12, 10);
  cairo_line_to(cr, -26, 10);
  cairo_close_path(cr);
  set_source(cr, palette::gold, 0.16);
  cairo_fill_preserve(cr);
  set_source(cr, palette::gold, 0.3);
  cairo_set_line_width(cr, 1.4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 1; i <= 3; ++i) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 8, 0, 10.0 * i, -0.7, 0.7);
  }
  set_source(cr, palette::gold, 0.22);
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  cairo_restore(cr);
  // A gilt border, two lines inside the band the game keeps at its size in a
  // filled window.
  const double band = frames::kOptions.top;
  rounded_rect(cr, a.inset(band - 4), 6);
  set_source(cr, palette::gold, 0.55);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  rounded_rect(cr, a.inset(band - 1), 4);
  set_source(cr, palette::gold, 0.25);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  vignette(cr, a, palette::black, 0.45, 0.5);
  return scene.finish(2.0, 113);
}

Image exit_background(int width, int height) {
  Scene scene(width, height, width, height);
  cairo_t* cr = scene.cr();
  const Rect a = scene.area();
  dark_wall(cr, a, 0.5, 121);
  glow(cr, {a.w / 2, 10}, 40, 190, Rgb{0xFF, 0xD8, 0x90}, 0.28);
  // Under the white question at y 8..24, above the answers at y 48.
  cairo_move_to(cr, 60, 34.5);
  cairo_line_to(cr, a.w - 60, 34.5);
  set_source(cr, palette::gold, 0.75);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  vignette(cr, a, palette::black, 0.55, 0.5);
  return scene.finish(2.0, 123);
}

}  // namespace skin
