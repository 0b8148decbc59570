#include "skin/loading_text.h"

#include <cmath>

#include "skin/raster.h"

namespace skin {

Image loading_text(int scale) {
  Canvas canvas(kLoadingWidth, kLoadingHeight, scale);
  cairo_t* cr = canvas.cr();
  set_source(cr, palette::white);
  cairo_paint(cr);

  const char* text = "Wczytywanie...";
  cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 26);
  cairo_text_extents_t ink;
  cairo_text_extents(cr, text, &ink);
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  // Centred by its advance and by the font's ascent and descent, so that the
  // descender of "y" does not push the line up. Whole pixels keep the stems sharp.
  const double x = std::round((kLoadingWidth - ink.x_advance) / 2);
  const double baseline = std::round((kLoadingHeight - (font.ascent + font.descent)) / 2 + font.ascent);
  set_source(cr, palette::black);
  cairo_move_to(cr, x, baseline);
  cairo_show_text(cr, text);
  return canvas.opaque();
}

}  // namespace skin
