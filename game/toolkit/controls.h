#pragma once
#include <string>
#include <string_view>

#include "platform/gfx/font.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/shape.h"

// The small building blocks every screen makes its controls from.
namespace toolkit {

// Which parent edges a control keeps its distance to, named by those edges.
namespace anchors {
inline constexpr ui::Anchors None{false, false, false, false};
inline constexpr ui::Anchors Left{true, false, false, false};
inline constexpr ui::Anchors Top{false, true, false, false};
inline constexpr ui::Anchors Bottom{false, false, false, true};
inline constexpr ui::Anchors TopLeft{true, true, false, false};
inline constexpr ui::Anchors TopRight{false, true, true, false};
inline constexpr ui::Anchors TopBottom{false, true, false, true};
inline constexpr ui::Anchors BottomLeft{true, false, false, true};
inline constexpr ui::Anchors BottomRight{false, false, true, true};
}  // namespace anchors

gfx::Font makeFont(std::string name, int height, bool bold, gfx::Color color);

// A picture of the skin: it takes the size of the picture it is given later and
// leaves out its background colour. It is a SkinPicture, so it can be a button's look.
ui::Image& skinPicture(ui::Control& parent, std::string name, ui::Rect r, ui::Anchors a = anchors::TopLeft,
                       bool visible = true);

// A line of text over the screen's background, as large as its text.
ui::Label& captionLabel(ui::Control& parent, std::string name, ui::Point at, std::string caption,
                        const gfx::Font& font, ui::Anchors a = anchors::TopLeft, bool visible = true);

// One of the thin lines a borderless window draws along its edges.
ui::Shape& borderLine(ui::Control& parent, std::string name, ui::Rect r, ui::Align a);

// A borderless window's own title bar: a built-in picture docked at the top and
// stretched across the window.
ui::Image& titleBar(ui::Control& parent, std::string name, std::string_view picture, int width);

// The window's name on its title bar, "NazwaProgramu", in the default face, bold.
ui::Label& titleCaption(ui::Control& parent, std::string caption);

}  // namespace toolkit
