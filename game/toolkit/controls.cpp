/*
 * Creates the controls that screens are assembled from and sets their shared properties in one
 * place. Each control is added to the given parent, and the returned reference lets the caller
 * adjust it further.
 */
#include "game/toolkit/controls.h"

#include "game/toolkit/resources.h"
#include "game/toolkit/skinned_button.h"

namespace toolkit {

gfx::Font makeFont(std::string name, int height, bool bold, gfx::Color color) {
  gfx::Font f;
  f.name = std::move(name), f.height = height, f.bold = bold, f.color = color;
  return f;
}

ui::Image& skinPicture(ui::Control& parent, std::string name, ui::Rect r, ui::Anchors a, bool visible) {
  // With auto-size on, the width and height in r hold only until a picture is loaded; the position
  // is what lasts.
  auto& i = parent.add<SkinPicture>(std::move(name));
  i.setBounds(r);
  i.setAnchors(a);
  i.setAutoSize(true);
  i.setTransparent(true);
  i.setVisible(visible);
  return i;
}

ui::Label& captionLabel(ui::Control& parent, std::string name, ui::Point at, std::string caption,
                        const gfx::Font& font, ui::Anchors a, bool visible) {
  auto& l = parent.add<ui::Label>(std::move(name));
  // The font and the caption give the size.
  l.setBounds(at.x, at.y, 0, 0);
  l.setAnchors(a);
  l.setTransparent(true);
  l.setFont(font);
  l.setCaption(std::move(caption));
  l.setVisible(visible);
  return l;
}

ui::Shape& borderLine(ui::Control& parent, std::string name, ui::Rect r, ui::Align a) {
  auto& s = parent.add<ui::Shape>(std::move(name));
  // The bounds supply the line's thickness, the alignment its edge and length: {0, 24, 1, 117}
  // aligned left stays 1 pixel wide as the window grows.
  s.setBounds(r);
  s.setAlign(a);
  return s;
}

ui::Image& titleBar(ui::Control& parent, std::string name, std::string_view picture, int width) {
  auto& i = parent.add<ui::Image>(std::move(name));
  // Docking at the top keeps the height of 24, which dialogs read back to place their side lines
  // below the bar.
  i.setBounds(0, 0, width, 24);
  i.setAlign(ui::Align::Top);
  i.setStretch(true);
  showBitmapResource(i, picture);
  return i;
}

ui::Label& titleCaption(ui::Control& parent, std::string caption) {
  gfx::Font bold;
  bold.bold = true;
  return captionLabel(parent, "NazwaProgramu", {5, 8}, std::move(caption), bold);
}

}  // namespace toolkit
