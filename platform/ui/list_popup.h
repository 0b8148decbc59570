#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/form.h"

namespace ui {

// The drop-down list of a combo box: a popup window under the box, showing up
// to eight lines. The pointer highlights a line; a release on it picks it.
// It never takes the keyboard: its combo box moves the highlight by key.
class ListPopup : public Form {
 public:
  static constexpr int kMaxRows = 8;

  ListPopup(Application& app, std::string name);

  void setItems(const std::vector<std::string>& items);
  int highlighted() const { return highlighted_; }
  void setHighlighted(int index);
  // Opens below `anchor` (screen coordinates of the box), or above it when the screen ends first.
  void dropDown(const Rect& anchor, const gfx::Font& font);
  // The line at a point of the screen; -1 outside the list.
  int rowAtScreen(Point p) const;
  int rowHeight() const { return rowHeight_; }
  // Closing hands the keyboard back to the owner's window, in case the window
  // system gave it to the list when it opened.
  void setVisible(bool v) override;

  // A line was picked with the pointer; the list has closed already.
  std::function<void(int index)> onPick;
  // Keys that reach the list's own window (a window system may give an opened
  // popup the keyboard) belong to its combo box.
  std::function<void(int& key, ShiftState shift)> onForeignKeyDown;
  std::function<void(char& key)> onForeignKeyPress;

 protected:
  void paint(gfx::Canvas& canvas) override;
  void mouseMove(int x, int y) override;
  void mouseUp(MouseButton b, int x, int y) override;
  void keyDown(int& key, ShiftState shift) override;
  void keyPress(char& key) override;

 private:
  int rowAt(int y) const;
  void scrollTo(int index);
  std::vector<std::string> items_;
  int highlighted_ = -1;
  int top_ = 0;  // first line shown
  int rowHeight_ = 13;
};

}  // namespace ui
