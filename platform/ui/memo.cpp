/*
 * Shows a list of lines from top_ onwards in a sunken box. Scrolling keys go through scrollTo,
 * which keeps top_ within range and repaints only on a change; replacing the lines returns to the
 * top, while adding one leaves the position alone.
 */
#include "platform/ui/memo.h"

#include <algorithm>

#include "platform/sys/cp1250.h"
#include "platform/sys/files.h"
#include "platform/ui/application.h"
#include "platform/ui/classic_look.h"
#include "platform/sys/text_lines.h"

namespace ui {
namespace {
constexpr int kInset = 3;
}

Memo::Memo(Control* parent, std::string name) : Control(parent, std::move(name)) {
  setColor(classic::window);
  setFont(classic::dialogFont());
}

void Memo::setLines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  top_ = 0;
  invalidate();
}

void Memo::add(std::string line) {
  lines_.push_back(std::move(line));
  invalidate();
}

void Memo::loadFromFile(std::string_view path) {
  auto bytes = sys::readFile(path);
  if (!bytes) throw FileOpenError("Cannot open file \"" + sys::cp1250::toUtf8(path) + "\".");
  setLines(sys::splitLines(*bytes));
}

int Memo::visibleRows() {
  const int row = form() ? application().fonts().measure("Ag", font()).height : 13;
  // Counts whole rows only, at least one, so the page keys still move in a very low box: height
  // 100 with 13-pixel rows gives 94 / 13 = 7.
  return std::max(1, (height() - 2 * kInset) / row);
}

void Memo::scrollTo(int line) {
  // The last page stays full: 20 lines with 7 rows stop at top 13. When everything fits, the limit
  // is 0.
  const int last = std::max(0, static_cast<int>(lines_.size()) - visibleRows());
  const int top = std::clamp(line, 0, last);
  if (top != top_) top_ = top, invalidate();
}

void Memo::keyDown(int& key, ShiftState shift) {
  Control::keyDown(key, shift);
  const int page = visibleRows();
  switch (key) {
    case key::Up: scrollTo(top_ - 1); break;
    case key::Down: scrollTo(top_ + 1); break;
    case key::PageUp: scrollTo(top_ - page); break;
    case key::PageDown: scrollTo(top_ + page); break;
    case key::Home: scrollTo(0); break;
    // Deliberately past the end; scrollTo clamps it to the last full page.
    case key::End: scrollTo(static_cast<int>(lines_.size())); break;
    // Returns before the key is cleared, so keys not used here stay visible to the caller.
    default: return;
  }
  key = 0;
}

void Memo::paint(gfx::Canvas& canvas) {
  canvas.fillRect(clientRect(), enabled() ? color() : classic::face);
  classic::sunkenEdge(canvas, clientRect());
  const Rect area{kInset, kInset - 1, width() - 2 * kInset, height() - 2 * kInset + 2};
  const int row = canvas.textExtent("Ag", font()).height;
  canvas.push(area);
  // Runs until y passes the area, so a partly visible last row is drawn too and the clip cuts it.
  for (int i = top_, y = 0; i < static_cast<int>(lines_.size()) && y < area.height; ++i, y += row)
    classic::text(canvas, lines_[i], {0, y}, font(), enabled());
  canvas.pop();
  if (focused()) classic::focusRect(canvas, {2, 2, width() - 4, height() - 4});
}

}  // namespace ui
