/*
 * Builds and runs a modal message window with an icon, wrapped text and a row of buttons. The
 * static show first offers the message to the backend, and only without an answer there constructs
 * the box and runs it modally. The constructor does all the measuring and layout, and paint merely
 * draws the stored lines at the stored positions. The order of the choices matters throughout: the
 * first is the default button, and the last gives the Escape result.
 */
#include "platform/ui/message_box.h"

#include <algorithm>

#include "platform/sys/cp1250.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/classic_look.h"
#include "platform/sys/text_lines.h"

namespace ui {
namespace {

constexpr int kMargin = 12;
constexpr int kIcon = 32;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;
// Limits wrapping, not the window: a single longer word still widens the box, whose width comes
// from the measured lines.
constexpr int kMaxTextWidth = 420;

struct Choice {
  const char* caption;
  ModalResult result;
};

// The order sets the button positions and the meaning of an index answered by the backend. Values
// not listed get a single OK button.
std::vector<Choice> choices(MessageButtons b) {
  switch (b) {
    case MessageButtons::YesNo: return {{"Tak", ModalResult::Yes}, {"Nie", ModalResult::No}};
    case MessageButtons::YesNoCancel:
      return {{"Tak", ModalResult::Yes}, {"Nie", ModalResult::No}, {"Anuluj", ModalResult::Cancel}};
    default: return {{"OK", ModalResult::Ok}};
  }
}

// Breaks a paragraph at spaces so no line is wider than `width`; a single
// longer word keeps its own line.
std::vector<std::string> wrap(const std::string& paragraph, int width, gfx::Fonts& fonts, const gfx::Font& f) {
  std::vector<std::string> out;
  std::string line;
  std::size_t i = 0;
  // The <= lets an empty paragraph through once, so it yields one empty line and blank lines in
  // the message survive.
  while (i <= paragraph.size()) {
    std::size_t end = paragraph.find(' ', i);
    if (end == std::string::npos) end = paragraph.size();
    const std::string word = paragraph.substr(i, end - i);
    const std::string tried = line.empty() ? word : line + " " + word;
    // A line is closed only if it already holds text, so an overlong first word is accepted
    // instead of leaving an empty line before it.
    if (!line.empty() && fonts.measure(tried, f).width > width) {
      out.push_back(line);
      line = word;
    } else {
      line = tried;
    }
    i = end + 1;
  }
  out.push_back(line);
  return out;
}

void drawIcon(gfx::Canvas& c, const Rect& r, MessageIcon icon) {
  if (icon == MessageIcon::None) return;
  gfx::Font f;
  f.name = "Arial";
  f.height = -22;
  f.bold = true;
  std::string sign;
  if (icon == MessageIcon::Warning) {
    // A yellow warning triangle with a black rim and a black "!".
    for (int y = 0; y < kIcon - 2; ++y) {
      // The half width grows by one every second row, from 1 at y = 0 to 16 at y = 29, where the
      // base spans all 32 pixels.
      const int half = (y + 1) / 2 + 1;
      c.fillRect({r.left + kIcon / 2 - half, r.top + 1 + y, 2 * half, 1}, gfx::colors::black);
      // The first two and last two rows stay black as tip and base. Between them the yellow is
      // inset by two pixels a side; at y = 2 that leaves 4 - 4 = 0, so yellow first shows at y =
      // 3.
      if (y > 1 && y < kIcon - 4)
        c.fillRect({r.left + kIcon / 2 - half + 2, r.top + 1 + y, 2 * half - 4, 1}, gfx::Color(255, 221, 0));
    }
    f.color = gfx::colors::black;
    sign = "!";
    const Size ext = c.textExtent(sign, f);
    c.drawText(sign, {r.left + (kIcon - ext.width) / 2, r.top + 8}, f);
    return;
  }
  const gfx::Color fill = icon == MessageIcon::Error ? gfx::Color(220, 0, 0) : gfx::Color(0, 64, 200);
  // A soft shadow, the disc, and a white sign in it.
  c.drawShape(gfx::ShapeKind::Circle, r.offset(2, 2), {gfx::Color(128, 128, 128), 1, true}, {gfx::Color(128, 128, 128)});
  c.drawShape(gfx::ShapeKind::Circle, r, {gfx::Color(0, 0, 0), 1, false}, {fill});
  sign = icon == MessageIcon::Error ? "X" : icon == MessageIcon::Question ? "?" : "i";
  f.color = gfx::colors::white;
  const Size ext = c.textExtent(sign, f);
  c.drawText(sign, {r.left + (kIcon - ext.width) / 2, r.top + (kIcon - ext.height) / 2}, f);
}

}  // namespace

MessageBox::MessageBox(Application& app, const std::string& text, const std::string& caption, MessageButtons b,
                       MessageIcon icon)
    : Form(app, "MessageBox", FormStyle::Standard), icon_(icon) {
  setColor(classic::face);
  setFont(classic::dialogFont());
  setCaption(caption);
  gfx::Fonts& fonts = app.fonts();
  lineHeight_ = fonts.measure("Ag", font()).height;
  for (const std::string& paragraph : sys::splitLines(text))
    for (std::string& l : wrap(paragraph, kMaxTextWidth, fonts, font())) lines_.push_back(std::move(l));
  // A text that splits into no lines still gets one blank line, so the body keeps a line's height.
  if (lines_.empty()) lines_.push_back({});
  int textWidth = 0;
  for (const auto& l : lines_) textWidth = std::max(textWidth, fonts.measure(l, font()).width);
  const int textHeight = static_cast<int>(lines_.size()) * lineHeight_;

  const bool hasIcon = icon != MessageIcon::None;
  // Without an icon the rectangle is empty, but its top still positions the text and the buttons.
  iconRect_ = {kMargin + 4, kMargin + 4, hasIcon ? kIcon : 0, hasIcon ? kIcon : 0};
  const int textLeft = hasIcon ? iconRect_.right() + kMargin + 4 : kMargin + 8;
  const int bodyHeight = std::max(textHeight, iconRect_.height);
  // A short text sits level with the middle of the icon.
  textAt_ = {textLeft, iconRect_.top + (bodyHeight - textHeight) / 2};

  const auto list = choices(b);
  const int count = static_cast<int>(list.size());
  const int rowWidth = count * kButtonWidth + (count - 1) * kButtonGap;
  // The wider of text and button row decides: three buttons take 3 * 75 + 2 * 6 = 237, so that box
  // is at least 261 wide.
  const int w = std::max(textLeft + textWidth + kMargin + 8, rowWidth + 2 * kMargin);
  // Measured from the taller of icon and text: one short line beside an icon gives 16 + 32 + 16 =
  // 64, and a window height of 64 + 23 + 12 = 99.
  const int buttonsTop = iconRect_.top + bodyHeight + kMargin + 4;
  const int h = buttonsTop + kButtonHeight + kMargin;
  setBounds(0, 0, w, h);
  int x = (w - rowWidth) / 2;
  for (const Choice& c : list) {
    auto& button = add<Button>(std::string("Button") + std::to_string(buttons_.size() + 1));
    button.setBounds(x, buttonsTop, kButtonWidth, kButtonHeight);
    button.setCaption(c.caption);
    button.setModalResult(c.result);
    buttons_.push_back(&button);
    x += kButtonWidth + kButtonGap;
  }
  buttons_.front()->setDefault(true);
  // The last choice answers Escape: OK in a plain box, No for Yes/No, Cancel for three buttons. A
  // lone OK button is both default and cancel.
  escape_ = list.back().result;
  buttons_.back()->setCancel(true);
  centerOnScreen();
}

ModalResult MessageBox::show(Application& app, const std::string& text, const std::string& caption,
                             MessageButtons b, MessageIcon icon) {
  const std::string title = caption.empty() ? app.title() : caption;
  const auto list = choices(b);
  // An answer from the backend is an index into the choices, and no window is built. It is
  // clamped, so 5 in a Yes/No box means No.
  if (auto answer = app.backend().noteMessageBox(sys::cp1250::toUtf8(title), sys::cp1250::toUtf8(text)))
    return list.at(std::clamp<std::size_t>(*answer, 0, list.size() - 1)).result;
  MessageBox box(app, text, title, b, icon);
  // Cancel is not a choice in every box, so it is mapped below: a Yes/No box closed without a
  // button returns No, never Cancel or None.
  const ModalResult r = app.showModal(box);
  // The close box answers as Escape does.
  return r == ModalResult::Cancel || r == ModalResult::None ? box.escapeResult() : r;
}

// Wrapping and line height were fixed in the constructor, so a font set later would not rearrange
// the text.
void MessageBox::paint(gfx::Canvas& canvas) {
  drawIcon(canvas, iconRect_, icon_);
  for (std::size_t i = 0; i < lines_.size(); ++i)
    canvas.drawText(lines_[i], {textAt_.x, textAt_.y + static_cast<int>(i) * lineHeight_}, font());
}

}  // namespace ui
