/*
 * Gives the setup windows their common look: built-in pictures are decoded and shown by image
 * controls, and free functions add picture buttons, texts and a thin edge to the control or form
 * passed in. Frame pictures and buttons go through one helper, which decodes the base picture at
 * once and hands over the larger drawings as functions that decode when called.
 */
#include "setup/common/setup_form.h"

#include "platform/gfx/picture.h"
#include "platform/gfx/png_decoder.h"
#include "platform/ui/message_box.h"
#include "platform/ui/panel.h"
#include "platform/ui/application.h"
#include "platform/ui/screen.h"
#include "skin/builtin.h"

namespace setup {

void tell(ui::Application& app, const std::string& cp1250Text) { ui::MessageBox::show(app, cp1250Text); }

gfx::Bitmap setupPicture(std::string_view name) {
  // The pictures are PNG, which keeps the programs small; the pointers are bitmaps.
  const auto bytes = skin::builtin(name);
  if (gfx::isPng(bytes)) return gfx::decodeBuiltinPng(bytes, std::string(name));
  return gfx::decodePicture(bytes, std::string(name));
}

namespace {

// `image` shows the built-in picture `name`, with its drawings at 2x and 3x
// ("<name>_x2", "<name>_x3") for a dense screen.
void showSetupPicture(ui::Image& image, std::string_view name) {
  // An exception from decoding the base picture is not caught here, unlike one from the larger
  // drawings, so it reaches whoever is building the window.
  image.setPicture(setupPicture(name));
  std::vector<ui::DenseDrawing> dense;
  for (const char* scale : {"_x2", "_x3"}) {
    const std::string resource = std::string(name) + scale;
    const auto png = skin::builtin(resource);
    // A scale without a drawing is skipped; a picture that has neither gets an empty list.
    if (png.empty()) continue;
    // Only the size is read now. The function is called after this round of the loop has ended, so
    // it captures both locals by value.
    dense.push_back({gfx::pngSize(png), [png, resource] {
                       // One that cannot be decoded leaves the picture itself on show.
                       try {
                         return gfx::decodeBuiltinPng(png, resource);
                       } catch (const std::exception&) {
                         return gfx::Bitmap();
                       }
                     }});
  }
  image.setDenseDrawings(std::move(dense));
}

}  // namespace

ui::Image& addPictureButton(ui::Control& parent, std::string name, std::string_view picture, int x, int y) {
  auto& button = parent.add<ui::Image>(std::move(name));
  showSetupPicture(button, picture);
  // This must follow showSetupPicture, because the size comes from the picture just set: one of 90
  // x 25 placed at 10, 20 gets the bounds 10, 20, 90, 25.
  button.setBounds(x, y, button.picture()->width(), button.picture()->height());
  ui::Screen& screen = parent.application().screen();
  // Both pointers are registered again with each button, so a caller need not set them up
  // beforehand.
  screen.setCursorResource(kDefaultCursor, "CurArrow", [] { return setupPicture("CurArrow"); }, {1, 1});
  screen.setCursorResource(kHandCursor, "CurHand", [] { return setupPicture("CurHand"); }, {7, 1});
  // The handlers keep a reference to the application's screen, which must outlive the button.
  button.onMouseEnter = [&screen] { screen.setCursor(kHandCursor); };
  button.onMouseLeave = [&screen] { screen.setCursor(kDefaultCursor); };
  return button;
}

ui::Label& addText(ui::Control& parent, std::string name, std::string captionCp1250, int x, int y, bool bold,
                   gfx::Color color) {
  auto& label = parent.add<ui::Label>(std::move(name));
  gfx::Font font;
  font.bold = bold;
  font.color = color;
  label.setFont(font);
  label.setTransparent(true);
  label.setLeft(x);
  label.setTop(y);
  label.setCaption(std::move(captionCp1250));
  return label;
}

void addWindowEdge(ui::Form& form) {
  const gfx::Color line(0xB4, 0xC8, 0xE0), accent(0x1F, 0x6F, 0xD1);
  const int w = form.width(), h = form.height();
  // Top, bottom, left and right, each as x, y, width, height. On a form of 278 x 155 the bottom
  // strip is 0, 154, 278, 1 and the right one 277, 0, 1, 155. The form needs its final size before
  // the call, since the strips are measured once.
  const gfx::Rect parts[] = {{0, 0, w, 3}, {0, h - 1, w, 1}, {0, 0, 1, h}, {w - 1, 0, 1, h}};
  for (std::size_t i = 0; i < std::size(parts); ++i) {
    auto& edge = form.add<ui::Panel>("Edge" + std::to_string(i + 1));
    edge.setColor(i == 0 ? accent : line);
    edge.setBounds(parts[i]);
  }
}

SetupForm::SetupForm(ui::Application& app, std::string name, std::string captionCp1250)
    : ui::Form(app, std::move(name), ui::FormStyle::Standard) {
  setCaption(std::move(captionCp1250));
  setColor(gfx::colors::white);
  setBounds(0, 0, kClientWidth, kClientHeight);
  auto& header = add<ui::Image>("Image1");
  showSetupPicture(header, "SetupHeader");
  header.setBounds(0, 0, kClientWidth, 64);
  auto& footer = add<ui::Image>("Image2");
  showSetupPicture(footer, "SetupFooter");
  footer.setBounds(0, kClientHeight - 55, kClientWidth, 55);
  auto side = std::make_shared<const gfx::Bitmap>(setupPicture("SetupSide"));
  auto& left = add<ui::Image>("Image3");
  showSetupPicture(left, "SetupSide");
  // The side lines fill what the header and footer leave: 435 - 64 - 55 = 316 pixels, from y = 64
  // down to the footer's top at 380. A change to either height must be made here too.
  left.setBounds(0, 64, 2, kClientHeight - 64 - 55);
  auto& right = add<ui::Image>("Image4");
  showSetupPicture(right, "SetupSide");
  right.setBounds(kClientWidth - 2, 64, 2, kClientHeight - 64 - 55);
  // Centring comes after setBounds, as it depends on the window's size.
  centerOnScreen();
}

}  // namespace setup
