#pragma once
// The window design both setup programs share: a white client area of
// 600 x 435 with the header picture across the top, the footer across the
// bottom and a 2-pixel line at each side, in the window system's frame;
// picture buttons and the texts of the pages in the dialog font.
#include <string>
#include <string_view>

#include "platform/gfx/bitmap.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace setup {

// A picture built into the setup programs ("SetupHeader", "BtnDalej", ...).
gfx::Bitmap setupPicture(std::string_view name);

// Says something to the player in a message box with an OK button, modally.
void tell(ui::Application& app, const std::string& cp1250Text);

// The cursor table's places of the two pointers, as the class library numbers them.
inline constexpr int kDefaultCursor = 0;
inline constexpr int kHandCursor = -21;

// A picture that acts on a click, sized to its picture, with the hand pointer over it.
ui::Image& addPictureButton(ui::Control& parent, std::string name, std::string_view picture, int x, int y);

// A control of the given kind at its design place.
template <class T>
T& addAt(ui::Control& parent, std::string name, gfx::Rect bounds) {
  auto& c = parent.add<T>(std::move(name));
  c.setBounds(bounds);
  return c;
}

// A label in the dialog font, at its place, sized to its text.
ui::Label& addText(ui::Control& parent, std::string name, std::string captionCp1250, int x, int y, bool bold = false,
                   gfx::Color color = gfx::colors::black);

// The small windows' edge: a thin blue-grey line round the window with a blue
// accent along its top, so a borderless window stands apart from the wizard under it.
void addWindowEdge(ui::Form& form);

class SetupForm : public ui::Form {
 public:
  static constexpr int kClientWidth = 600;
  static constexpr int kClientHeight = 435;

  SetupForm(ui::Application& app, std::string name, std::string captionCp1250);
};

}  // namespace setup
