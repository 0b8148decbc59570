#pragma once
// The classic desktop look shared by the standard controls: a grey face, 3-D
// bevels lit from the top left, a dotted focus rectangle and the dialog font.
#include <string>

#include "platform/gfx/canvas.h"
#include "platform/gfx/font.h"

namespace ui::classic {

inline constexpr gfx::Color face{212, 208, 200};
inline constexpr gfx::Color highlight{255, 255, 255};
inline constexpr gfx::Color light{212, 208, 200};
inline constexpr gfx::Color shadow{128, 128, 128};
inline constexpr gfx::Color darkShadow{64, 64, 64};
inline constexpr gfx::Color window{255, 255, 255};
inline constexpr gfx::Color windowText{0, 0, 0};
inline constexpr gfx::Color grayText{128, 128, 128};
inline constexpr gfx::Color selection{10, 36, 106};
inline constexpr gfx::Color selectionText{255, 255, 255};

// "MS Sans Serif" 11 px: drawn with its metric-compatible substitute.
gfx::Font dialogFont();

// The outer edge of a push button, a spin arrow or a scroll button: white and
// light grey outside the face, grey and dark grey at the bottom right. Pressed
// (sunk in) it is one grey line all round, as a pressed push button is.
void raisedEdge(gfx::Canvas& canvas, const gfx::Rect& r);
void pushedEdge(gfx::Canvas& canvas, const gfx::Rect& r);
// The two-pixel sunken edge of text fields, list boxes and check boxes.
void sunkenEdge(gfx::Canvas& canvas, const gfx::Rect& r);
// One-pixel edges: a thin sunken panel border and the etched line of a group box.
void thinSunkenEdge(gfx::Canvas& canvas, const gfx::Rect& r);
void etchedFrame(gfx::Canvas& canvas, const gfx::Rect& r);
// The black outline a default push button has around its edge.
void outline(gfx::Canvas& canvas, const gfx::Rect& r, gfx::Color c);
// Every other pixel of the rectangle's outline, starting at its top-left corner.
void focusRect(gfx::Canvas& canvas, const gfx::Rect& r);

enum class Arrow { Up, Down, Left, Right };
// A small solid triangle centred in `r`; `size` is its height (pointing up or down).
void arrow(gfx::Canvas& canvas, const gfx::Rect& r, Arrow direction, gfx::Color c, int size = 4);
// The tick of a check box, centred in `r` (a 7 x 7 mark).
void checkMark(gfx::Canvas& canvas, const gfx::Rect& r, gfx::Color c);

// Text as the desktop draws it on a control: greyed and embossed when disabled.
void text(gfx::Canvas& canvas, const std::string& cp1250, gfx::Point at, const gfx::Font& font, bool enabled);

}  // namespace ui::classic
