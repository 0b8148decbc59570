/*
 * Presents the lines of tree_ as a scrolling list and turns mouse and key input into two numbers:
 * index_, the highlighted line, and top_, the first line in view. Opening a line goes through
 * setDirectory, which rebuilds the lines, moves the highlight to the current folder, scrolls to it
 * and calls onChange last. Row count, scroll bar and list area are worked out afresh from the size
 * and the lines, so painting and hit-testing agree.
 */
#include "platform/ui/directory_list_box.h"

#include <algorithm>

#include "platform/sys/folders.h"
#include "platform/ui/classic_look.h"

namespace ui {
namespace {

constexpr int kBorder = 2;
constexpr int kIndent = 11;
constexpr int kScrollWidth = 16;
constexpr gfx::Color kFolder{255, 215, 90};
constexpr gfx::Color kFolderDark{178, 134, 26};

// A small manila folder, 15 x 12: a tab on the back, and for an open one the
// front flap tilted forward.
void folderIcon(gfx::Canvas& c, int x, int y, bool open) {
  c.fillRect({x + 1, y, 6, 2}, kFolderDark);
  c.fillRect({x, y + 1, 14, 10}, kFolderDark);
  c.fillRect({x + 1, y + 2, 12, 8}, kFolder);
  c.fillRect({x + 2, y + 1, 4, 1}, kFolder);
  if (!open) {
    c.fillRect({x + 1, y + 3, 12, 1}, classic::highlight);
    return;
  }
  // The flap: a lighter parallelogram over the lower part.
  for (int i = 0; i < 6; ++i) c.fillRect({x + 3 - i / 2, y + 5 + i, 12, 1}, i == 0 ? kFolderDark : classic::highlight);
  // Fills the flap one pixel in from both sides: for i = 1 to 4 the left offset is 4, 3, 3, 2
  // against 3, 2, 2, 1 above, which leaves a light rim.
  for (int i = 1; i < 5; ++i) c.fillRect({x + 4 - i / 2, y + 5 + i, 10, 1}, kFolder);
}

}  // namespace

DirectoryListBox::DirectoryListBox(Control* parent, std::string name)
    : Control(parent, std::move(name)), tree_([](const std::string& p) { return sys::listFolders(p); }) {
  setColor(classic::window);
  setFont(classic::dialogFont());
  index_ = tree_.currentIndex();
}

void DirectoryListBox::setDirectory(const std::string& path) {
  const std::string before = tree_.directory();
  // The argument may refer to a path inside entries(), which this call rebuilds, so it must not be
  // read afterwards.
  tree_.setDirectory(path);
  index_ = tree_.currentIndex();
  top_ = 0;
  scrollTo(std::max(0, index_ - visibleRows() / 2));
  invalidate();
  // Both sides are normal forms, so refresh lists the folder again without calling onChange.
  if (tree_.directory() != before && onChange) onChange();
}

void DirectoryListBox::setDrive(char letter) { setDirectory(std::string(1, letter) + ":\\"); }

// Counts whole rows only: a height of 100 gives (100 - 4) / 16 = 6. A control too low for one row
// still counts 1.
int DirectoryListBox::visibleRows() const { return std::max(1, (height() - 2 * kBorder) / rowHeight()); }

bool DirectoryListBox::scrollBar() const { return static_cast<int>(entries().size()) > visibleRows(); }

Rect DirectoryListBox::listArea() const {
  return {kBorder, kBorder, width() - 2 * kBorder - (scrollBar() ? kScrollWidth : 0), height() - 2 * kBorder};
}

void DirectoryListBox::scrollTo(int top) {
  const int last = std::max(0, static_cast<int>(entries().size()) - visibleRows());
  top = std::clamp(top, 0, last);
  if (top != top_) top_ = top, invalidate();
}

void DirectoryListBox::setItemIndex(int i) {
  // The list holds at least the drive's root, so the upper bound is never below 0.
  i = std::clamp(i, 0, static_cast<int>(entries().size()) - 1);
  if (i < top_) scrollTo(i);
  if (i >= top_ + visibleRows()) scrollTo(i - visibleRows() + 1);
  if (i != index_) index_ = i, invalidate();
}

int DirectoryListBox::rowAt(int y) const {
  // The test of y below is needed because division truncates toward zero: y = 1 gives (1 - 2) / 16
  // = 0 and would otherwise hit the top row.
  const int row = top_ + (y - kBorder) / rowHeight();
  return y >= kBorder && row < static_cast<int>(entries().size()) ? row : -1;
}

void DirectoryListBox::opened(int index) {
  if (index >= 0 && index < static_cast<int>(entries().size())) setDirectory(entries()[index].path);
}

void DirectoryListBox::mouseDown(MouseButton b, int x, int y) {
  if (b == MouseButton::Left) {
    if (scrollBar() && x >= listArea().right()) {
      // The scroll bar: its arrows move a line, its track a page.
      const int page = visibleRows();
      // The track pages by which half of the control was pressed, wherever the thumb stands.
      if (y < kBorder + kScrollWidth) scrollTo(top_ - 1);
      else if (y >= height() - kBorder - kScrollWidth) scrollTo(top_ + 1);
      else scrollTo(y < height() / 2 ? top_ - page : top_ + page);
    } else if (int row = rowAt(y); row >= 0) {
      setItemIndex(row);
    }
  }
  Control::mouseDown(b, x, y);
}

void DirectoryListBox::dblClick() {
  opened(index_);
  Control::dblClick();
}

void DirectoryListBox::keyDown(int& key, ShiftState shift) {
  // The bound handler goes first: when it takes the key by setting it to 0, the switch falls to
  // its default and the highlight stays.
  Control::keyDown(key, shift);
  const int page = visibleRows() - 1;
  switch (key) {
    case key::Up: setItemIndex(index_ - 1); break;
    case key::Down: setItemIndex(index_ + 1); break;
    case key::PageUp: setItemIndex(index_ - page); break;
    case key::PageDown: setItemIndex(index_ + page); break;
    case key::Home: setItemIndex(0); break;
    case key::End: setItemIndex(static_cast<int>(entries().size()) - 1); break;
    case key::Enter:
      // Enter opens the line unless it is the open folder already; then it is the form's.
      if (index_ == tree_.currentIndex()) return;
      opened(index_);
      break;
    default: return;
  }
  key = 0;
}

void DirectoryListBox::paint(gfx::Canvas& canvas) {
  canvas.fillRect(clientRect(), color());
  classic::sunkenEdge(canvas, clientRect());
  const Rect area = listArea();
  canvas.push(area);
  const int rows = visibleRows();
  // Goes one line past the whole rows so that a partly visible last one is painted too; the pushed
  // area clips it.
  for (int i = top_; i < static_cast<int>(entries().size()) && i < top_ + rows + 1; ++i) {
    const DirectoryEntry& e = entries()[i];
    const int y = (i - top_) * rowHeight();
    const int x = 2 + e.level * kIndent;
    folderIcon(canvas, x, y + 2, e.open);
    const Size ext = canvas.textExtent(e.name, font());
    const Rect label{x + 18, y + (rowHeight() - ext.height) / 2, ext.width + 4, ext.height};
    gfx::Font f = font();
    if (i == index_) {
      const bool active = focused();
      canvas.fillRect(label, active ? classic::selection : classic::face);
      if (active) f.color = classic::selectionText;
      if (active) classic::focusRect(canvas, label);
    }
    classic::text(canvas, e.name, {label.left + 2, label.top}, f, enabled());
  }
  canvas.pop();
  if (!scrollBar()) return;
  // A classic vertical scroll bar: arrow buttons, a dotted track and a thumb sized to the view.
  const Rect bar{area.right(), kBorder, kScrollWidth, height() - 2 * kBorder};
  for (int y = bar.top; y < bar.bottom(); ++y)
    for (int x = bar.left; x < bar.right(); ++x)
      canvas.fillRect({x, y, 1, 1}, (x + y) % 2 ? classic::highlight : classic::face);
  const Rect up{bar.left, bar.top, kScrollWidth, kScrollWidth};
  const Rect down{bar.left, bar.bottom() - kScrollWidth, kScrollWidth, kScrollWidth};
  for (const auto& [r, dir] : {std::pair{up, classic::Arrow::Up}, std::pair{down, classic::Arrow::Down}}) {
    canvas.fillRect(r, classic::face);
    classic::raisedEdge(canvas, r);
    classic::arrow(canvas, r, dir, classic::windowText, 4);
  }
  const int track = bar.height - 2 * kScrollWidth;
  const int count = static_cast<int>(entries().size());
  // With a track of 64, 24 lines and 6 rows the thumb is 64 * 6 / 24 = 16 high, leaving 48 to
  // travel. The last top_ is 18, and 48 * 18 / 18 = 48 brings the thumb exactly to the lower
  // arrow. The floor of 8 keeps it visible in long lists.
  const int thumbH = std::max(8, track * rows / count);
  const int thumbY = up.bottom() + (track - thumbH) * top_ / std::max(1, count - rows);
  const Rect thumb{bar.left, thumbY, kScrollWidth, thumbH};
  canvas.fillRect(thumb, classic::face);
  classic::raisedEdge(canvas, thumb);
}

}  // namespace ui
