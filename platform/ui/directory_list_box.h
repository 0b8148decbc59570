#pragma once
#include <functional>
#include <string>

#include "platform/ui/control.h"
#include "platform/ui/directory_tree.h"

namespace ui {

// The folders of the current path as an indented list under their drive: a
// double click (or Enter) on a line opens that folder; Up, Down, Home, End,
// Page Up and Page Down move the highlighted line. onChange follows every
// change of the current folder. Paths are Windows-style CP1250.
class DirectoryListBox : public Control {
 public:
  DirectoryListBox(Control* parent, std::string name);
  bool windowed() const override { return true; }
  bool focusable() const override { return true; }

  const std::string& directory() const { return tree_.directory(); }
  void setDirectory(const std::string& path);
  char drive() const { return tree_.drive(); }
  void setDrive(char letter);
  // Reads the current folder again (folders made or removed meanwhile).
  void refresh() { setDirectory(directory()); }

  const std::vector<DirectoryEntry>& entries() const { return tree_.entries(); }
  int itemIndex() const { return index_; }
  void setItemIndex(int i);
  int topIndex() const { return top_; }

  std::function<void()> onChange;

 protected:
  void paint(gfx::Canvas& canvas) override;
  void mouseDown(MouseButton b, int x, int y) override;
  void dblClick() override;
  void keyDown(int& key, ShiftState shift) override;

 private:
  int rowHeight() const { return 16; }
  int visibleRows() const;
  bool scrollBar() const;
  Rect listArea() const;
  int rowAt(int y) const;
  void scrollTo(int top);
  void opened(int index);

  DirectoryTree tree_;
  int index_ = 0;
  int top_ = 0;
};

}  // namespace ui
