// The landscapes: the main menu, in the layers its intro builds up, and the
// three levels' scenes with the board their points stand on.
#include "skin/backgrounds.h"

#include <cmath>
#include <string>
#include <vector>

#include "skin/background_parts.h"
#include "skin/paint.h"
#include "skin/raster.h"
#include "skin/rng.h"
#include "skin/scenery.h"

namespace skin {

// The glow and the disc share the centre (352, sun_y), so a caller can move the sun up or down as
// one. The hills must be drawn afterwards to hide its lower part.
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

// Each layer moves by its own share of `drift`, which gives depth: a drift of 10 shifts the first
// cloud by 10, the second by 7, the third by 5 and the birds by 20.
void menu_clouds(cairo_t* cr, double drift) {
  cloud(cr, {330 + drift, 42}, 120, Rgb{0xFB, 0xF6, 0xEA}, Rgb{0x8E, 0xA9, 0xB4}, 0.9, 1);
  cloud(cr, {150 + drift * 0.7, 182}, 84, Rgb{0xFB, 0xF2, 0xE0}, Rgb{0xA8, 0xB4, 0xA8}, 0.8, 2);
  cloud(cr, {505 + drift * 0.5, 262}, 70, Rgb{0xFB, 0xF0, 0xDA}, Rgb{0xC0, 0xA8, 0x90}, 0.55, 3);
  birds(cr, {380 + drift * 2, 120, 70, 40}, 4, palette::ink, 0.55, 4);
}

void menu_far_hills(cairo_t* cr) {
  // Distance is shown by paling the teal: its red channel goes 46 + 170 * 0.62 = 151.4, stored as
  // 151, and the whole colour becomes (151, 186, 165).
  const Rgb far = mix(palette::accent_teal, Rgb{0xD8, 0xE0, 0xC8}, 0.62);
  land(cr, {{-10, 252}, {80, 238}, {190, 250}, {300, 236}, {420, 248}, {564, 236}}, 400, far,
       mix(far, palette::accent_teal, 0.3));
}

// Works from back to front: middle ridge, near ridge, path, gallows, tree, grass, foreground. The
// gallows has to go in at its place in that order so that the tree and grass can overlap it;
// passing false leaves it out for a caller that draws it by itself with menu_gallows.
void menu_near_land(cairo_t* cr, bool with_gallows) {
  const Rect a{0, 0, kClientWidth, kClientHeight};
  const Rgb mid = mix(palette::accent_teal, Rgb{0x8A, 0xA0, 0x58}, 0.55);
  land(cr, {{-10, 282}, {120, 268}, {260, 284}, {400, 270}, {564, 284}}, 400, mid, mix(mid, palette::wood_dark, 0.3));
  const Rgb near = Rgb{0x7C, 0x92, 0x46};
  land(cr, {{-10, 300}, {110, 284}, {240, 270}, {330, 288}, {450, 312}, {564, 318}}, 400, near,
       mix(near, palette::wood_dark, 0.45));
  // A worn path winding up the hill to the gallows.
  cairo_new_path(cr);
  // The outline climbs one side to (252, 275), crosses to (248, 276) and comes down the other side
  // to (232, 400). The path is thus 68 units wide at the foot and about 4 at the top, which makes
  // it recede.
  cairo_move_to(cr, 300, 400);
  cairo_curve_to(cr, 250, 360, 330, 320, 268, 292);
  cairo_curve_to(cr, 258, 284, 256, 278, 252, 275);
  cairo_line_to(cr, 248, 276);
  cairo_curve_to(cr, 250, 282, 248, 288, 252, 294);
  cairo_curve_to(cr, 300, 326, 196, 360, 232, 400);
  cairo_close_path(cr);
  // Alpha falls from 0.9 at the foot to 0.55 at the top, so the path fades into the hill with
  // distance.
  fill_with(cr,
            linear_gradient({0, 275}, {0, 391}, {{0, Rgb{0xC8, 0xB0, 0x78}, 0.55}, {1, Rgb{0xD8, 0xC0, 0x88}, 0.9}}));
  cairo_new_path(cr);
  if (with_gallows) menu_gallows(cr);
  leafy_tree(cr, {46, 336}, 170, Rgb{0x3F, 0x5A, 0x2E}, Rgb{0x9C, 0xAE, 0x55}, palette::wood_dark, 5);
  grass(cr, {0, 300, a.w, a.h - 300}, Rgb{0x3F, 0x52, 0x22}, Rgb{0xB8, 0xC2, 0x6A}, 900, 6);
  // The foreground ridge comes after the path and the first grass, so it overlaps their lower
  // ends; a darker strip of grass then covers its own edge.
  land(cr, {{-10, 368}, {140, 358}, {300, 370}, {450, 362}, {564, 372}}, 400, Rgb{0x5E, 0x74, 0x30},
       Rgb{0x44, 0x52, 0x22});
  grass(cr, {0, 356, a.w, 36}, Rgb{0x2E, 0x3C, 0x18}, Rgb{0x9C, 0xA8, 0x48}, 500, 7);
}

// Base and height come from shared constants, so the gallows lands on the same spot whether drawn
// alone or as part of the near land.
void menu_gallows(cairo_t* cr) { gallows_silhouette(cr, kMenuGallowsBase, kMenuGallowsHeight, palette::wood_dark); }

void menu_title(cairo_t* cr) {
  // The game's name, painted over the sky with a wax seal for the version.
  select_font(cr, Face::serif_bold, 60);
  const std::string name = "Tramvel";
  const Point origin{34, 96};
  // With no offset and a light colour the shadow becomes a halo. The 6-unit stroke widens the
  // letters by 3 on each side, and stroke_preserve keeps the path for the fill that follows.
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
  // A faint dark copy 2 units lower shows below the letters as a thin edge once they are painted
  // over it.
  cairo_move_to(cr, origin.x, origin.y + 2);
  cairo_text_path(cr, name.c_str());
  set_source(cr, palette::wood_dark, 0.35);
  cairo_fill(cr);
  cairo_move_to(cr, origin.x, origin.y);
  cairo_text_path(cr, name.c_str());
  fill_with(cr, linear_gradient({0, origin.y - 44}, {0, origin.y},
                                {{0, mix(palette::ink, palette::wood, 0.45)}, {1, palette::ink}}));
  cairo_new_path(cr);
  // Measured while the 60-unit title font is still selected; after the next select_font the same
  // call would give another width. The seal's centre lies 36 past the name's end, so its nominal
  // radius of 27 leaves a gap of about 9.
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
  // Two sine waves make the wax edge uneven, keeping the radius between 24.4 and 29.6. Their
  // factors 7 and 11 must stay whole numbers: then the point at i = 48 falls on the one at i = 0
  // and the outline closes without a step.
  for (int i = 0; i <= 48; ++i) {
    const double t = i * 2 * kPi / 48;
    const double r = 27 + 1.6 * std::sin(t * 7) + 1.0 * std::sin(t * 11 + 1);
    cairo_line_to(cr, seal.x + std::cos(t) * r, seal.y + std::sin(t) * r);
  }
  cairo_close_path(cr);
  // The highlight's centre sits up and to the left of the seal, in keeping with the shadow that
  // falls down and to the right.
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
  // The centring measures the text in the current font, so the size 20 font has to be selected
  // first.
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
  // The rule starts 10 units after the tagline, 6 above its baseline. It ends at name_w + 98,
  // about level with the seal's right edge at 34 + name_w + 36 + 27 = name_w + 97, so it follows
  // the title if the name's width changes.
  cairo_move_to(cr, 40 + text_width(cr, tagline) + 10, 122);
  cairo_line_to(cr, 40 + name_w + 58, 122);
  set_source(cr, palette::wood, 0.7);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);

}

// Meant to come after the other layers, since it darkens whatever is already painted, the title
// included.
void menu_finish(cairo_t* cr) { vignette(cr, {0, 0, kClientWidth, kClientHeight}, palette::wood_dark, 0.45); }

// Puts the layers together as one still picture: no cloud drift, the sun at kMenuSunY and the
// gallows in place. The calls run from the farthest layer to the nearest and their order matters,
// as later ones paint over earlier ones.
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

// Drawn in design units and returned at device size: 100 x 40 at scale 2 gives a 200 x 80 picture.
// A level other than easy or medium gets the stained finish.
Image score_plaque(Level level, int width, int height, int scale) {
  // The level's own finish: honey wood by day, parchment at dusk, stained at night.
  const BoardFinish finish = level == Level::easy     ? BoardFinish::honey
                             : level == Level::medium ? BoardFinish::parchment
                                                      : BoardFinish::stained;
  Canvas canvas(width, height, scale);
  // Keyed: the soft shadow of a board in a scene is left out; its darker rim stays.
  board(canvas.cr(), {0, 0, double(width), double(height)}, 6, finish, 601);
  return canvas.keyed();
}

// Each case paints one landscape from back to front, sky first and vignette last; the scene is set
// up before the switch and finished after it. Coordinates are design units laid out for
// kClientWidth x kClientHeight, whatever width and height are asked for. Random details use fixed
// seeds, so a level looks the same each time.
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
      // Rays, glow and disc share one centre and go down in this order, so the rays seem to come
      // from behind the sun.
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
      // The village is drawn before the far ridge, which then covers its foot; it is tinted from
      // the ridge's own colour so that both sit at the same distance.
      village(cr, {392, 287}, 0.9, mix(far, palette::accent_teal, 0.35), 48);
      land(cr, {{-10, 300}, {110, 286}, {250, 298}, {380, 282}, {564, 296}}, 400, far,
           mix(far, palette::accent_teal, 0.3));
      // The stretch from x = 230 to 300 is kept nearly flat at y = 340 to 342 because the gallows
      // stands there; moving these points would leave it floating or sunk.
      land(cr, {{-10, 330}, {120, 318}, {230, 340}, {300, 342}, {380, 336}, {460, 320}, {564, 330}}, 400,
           Rgb{0x8C, 0xB8, 0x4E}, Rgb{0x5E, 0x8A, 0x32});
      leafy_tree(cr, {520, 335}, 120, Rgb{0x3C, 0x6A, 0x2A}, Rgb{0x9C, 0xC4, 0x58}, palette::wood, 45);
      grass(cr, {0, 320, a.w, 71}, Rgb{0x3E, 0x66, 0x22}, Rgb{0xC8, 0xDC, 0x78}, 1200, 46);
      // Meadow flowers.
      Lcg rng(47);
      for (int i = 0; i < 70; ++i) {
        // Braces evaluate their items from left to right, so x always takes the first random
        // number and y the second, and the layout does not depend on the compiler.
        const Point p{rng.between(170, 554), rng.between(350, 391)};
        cairo_arc(cr, p.x, p.y, rng.between(0.9, 1.7), 0, 2 * kPi);
        // The second draw happens only when the first is not below 0.5, giving about half white, a
        // quarter gold and a quarter pink. A flower thus uses up one or two numbers here, and
        // changing a threshold also rearranges the flowers after it.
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
      // The sun's centre at y = 305 is about where the far ridge, drawn later, passes x = 330, so
      // roughly its upper half stays visible.
      glow(cr, {330, 305}, 40, 300, Rgb{0xFF, 0xE6, 0xA0}, 0.85);
      cairo_arc(cr, 330, 305, 34, 0, 2 * kPi);
      set_source(cr, Rgb{0xFF, 0xEC, 0xB8});
      cairo_fill(cr);
      // From the top streak to the lowest, the second colour gets lighter and the alpha drops from
      // 0.75 to 0.55, so the streaks melt into the bright horizon.
      cloud_streak(cr, {40, 52, 260, 16}, Rgb{0x7A, 0x4A, 0x6E}, Rgb{0xFF, 0xB0, 0x88}, 0.75);
      cloud_streak(cr, {200, 96, 230, 12}, Rgb{0x9A, 0x58, 0x68}, Rgb{0xFF, 0xC8, 0x90}, 0.7);
      cloud_streak(cr, {-30, 150, 200, 10}, Rgb{0xB0, 0x66, 0x64}, Rgb{0xFF, 0xD0, 0x98}, 0.6);
      cloud_streak(cr, {360, 200, 220, 10}, Rgb{0xC8, 0x78, 0x60}, Rgb{0xFF, 0xDC, 0xA0}, 0.55);
      birds(cr, {180, 150, 70, 40}, 5, Rgb{0x3A, 0x22, 0x22}, 0.6, 53);
      land(cr, {{-10, 312}, {120, 300}, {260, 314}, {400, 298}, {564, 310}}, 400, Rgb{0xA8, 0x62, 0x4A},
           Rgb{0x7E, 0x44, 0x3A});
      leafy_tree(cr, {190, 318}, 92, Rgb{0x8E, 0x2E, 0x1E}, Rgb{0xE8, 0x8A, 0x30}, palette::wood_dark, 54);
      leafy_tree(cr, {505, 322}, 130, Rgb{0x94, 0x3A, 0x18}, Rgb{0xF0, 0xA8, 0x3A}, palette::wood_dark, 55);
      // The points at x = 250 and 340 hold the hill at y = 346 to 348 under the gallows; they have
      // to move together with it.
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
        // Squashing comes last in the transformation, so it acts on the circle before the turn: a
        // radius of 3 becomes a tilted 6 x 3 ellipse. The path keeps its shape after
        // cairo_restore, which leaves the fill and the next leaf in plain coordinates.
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
      // Stars come before the moon, whose opaque disc then hides those behind it.
      stars(cr, {0, 0, a.w, 200}, 90, 61);
      glow(cr, {292, 196}, 120, 250, Rgb{0xC8, 0xD8, 0xF0}, 0.55);
      cairo_arc(cr, 292, 196, 118, 0, 2 * kPi);
      // The gradient is centred up and to the left of the disc, at (270, 170) against (292, 196),
      // which shades the moon like a ball.
      fill_with(
          cr, radial_gradient({270, 170}, 10, 130,
                              {{0, Rgb{0xF6, 0xF2, 0xE2}}, {0.8, Rgb{0xE0, 0xE2, 0xDA}}, {1, Rgb{0xC4, 0xCC, 0xD2}}}));
      // Seas on the moon.
      Lcg rng(62);
      cairo_save(cr);
      // A sea's centre can lie about 113 from the moon's and its radius can reach 30, well past
      // the disc's 118, so the clip is needed. The save and restore around it free the later
      // layers from the clip.
      cairo_arc(cr, 292, 196, 118, 0, 2 * kPi);
      cairo_clip(cr);
      for (int i = 0; i < 9; ++i) {
        const Point c{292 + rng.between(-80, 80), 196 + rng.between(-80, 80)};
        const double r = rng.between(10, 30);
        // Both stops have the same colour and only alpha falls to 0, so each sea fades out without
        // an edge.
        paint_with(cr, radial_gradient(c, 0, r, {{0, Rgb{0xA8, 0xB0, 0xB8}, 0.35}, {1, Rgb{0xA8, 0xB0, 0xB8}, 0}}));
      }
      cairo_restore(cr);
      // A dark band of cloud drifting across the moon, where the white "BONUS +5"
      // blinks (y 148..168); its upper edge catches the moonlight.
      auto band = [](cairo_t* k, double dy) {
        // Each rectangle becomes an ellipse by scaling a unit circle: the first is centred at
        // (300, 157) with radii 150 and 15. The new sub-path stops Cairo from joining the ellipses
        // with lines, and a single fill after the loop merges them into one shape without darker
        // overlaps.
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
      // The pale copy lies 2.5 units higher and goes down first; the dark one then covers it
      // except for a thin rim along the top.
      soft_shadow(
          cr, [&](cairo_t* k) { band(k, -2.5); }, 3, {0, 0}, Rgb{0xE4, 0xEA, 0xF6}, 0.55);
      soft_shadow(
          cr, [&](cairo_t* k) { band(k, 0); }, 4, {0, 0}, Rgb{0x24, 0x2C, 0x44}, 0.95);
      cloud(cr, {120, 70}, 150, Rgb{0x4A, 0x56, 0x74}, Rgb{0x0A, 0x0E, 0x1A}, 0.9, 63);
      cloud(cr, {470, 120}, 120, Rgb{0x44, 0x50, 0x6C}, Rgb{0x0A, 0x0E, 0x1A}, 0.85, 64);
      cloud(cr, {410, 40}, 90, Rgb{0x3A, 0x46, 0x62}, Rgb{0x0A, 0x0E, 0x1A}, 0.8, 65);
      // Comes before the land because its lower point, y = 290, lies close to the far ridge, which
      // is at about y = 292 there.
      lightning(cr, {505, 130}, {472, 290}, 66);
      land(cr, {{-10, 300}, {120, 288}, {260, 298}, {400, 286}, {564, 300}}, 400, Rgb{0x22, 0x2A, 0x3E},
           Rgb{0x14, 0x18, 0x26});
      bare_tree(cr, {60, 330}, 170, Rgb{0x10, 0x12, 0x1C}, 67);
      // Level at y = 316 from x = 220 to 300, where the gallows stands.
      land(cr, {{-10, 330}, {130, 322}, {220, 316}, {300, 316}, {380, 320}, {470, 330}, {564, 326}}, 400,
           Rgb{0x2A, 0x30, 0x3A}, Rgb{0x12, 0x14, 0x1C});
      grass(cr, {0, 318, a.w, 73}, Rgb{0x0E, 0x12, 0x18}, Rgb{0x4A, 0x58, 0x6A}, 800, 68);
      // Rain falls in front of the finished landscape, and the vignette then darkens its streaks
      // along with the rest.
      rain(cr, a, 260, 0.35, 69);
      vignette(cr, a, palette::black, 0.5, 0.5);
      break;
    }
  }
  // Adding the level to 70 gives each landscape its own value here.
  return scene.finish(2.0, 70 + static_cast<std::uint32_t>(level));
}

}  // namespace skin
