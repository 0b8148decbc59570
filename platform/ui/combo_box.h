#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/edit.h"

namespace ui {

class ListPopup;

// A text field with a drop-down list: the text may be typed or chosen from the
// list. Up and Down choose the previous or next line; F4 or Alt+Down opens the
// list, whose lines then follow Up and Down until Enter keeps the choice or
// Escape brings the earlier text back. onChange follows every change of the
// text, onSelect a line chosen from the list. The bound key handler sees every
// key first, the list's keys included, and may take it by setting it to 0.
class ComboBox : public Edit {
 public:
  ComboBox(Control* parent, std::string name);
  ~ComboBox() override;

  const std::vector<std::string>& items() const { return items_; }
  void setItems(std::vector<std::string> cp1250Lines);
  // The line equal to the text (letter case counts); -1 when none is.
  int itemIndex() const;
  // Shows line `index` as the text; -1 empties it.
  void setItemIndex(int index);
  bool droppedDown() const;
  void setDroppedDown(bool open);

  // A line chosen from the list (by key or pointer), with its index; the text has it already.
  std::function<void(int index)> onSelect;

 protected:
  void paint(gfx::Canvas& canvas) override;
  Rect textArea() const override;
  void mouseDown(MouseButton b, int x, int y) override;
  void mouseMove(int x, int y) override;
  void mouseUp(MouseButton b, int x, int y) override;
  void keyDown(int& key, ShiftState shift) override;
  void focusChanged(bool gained) override;
  // A line was chosen (by key or pointer); the text has it already. Calls onSelect.
  virtual void chosen(int index) {
    if (onSelect) onSelect(index);
  }

 private:
  Rect buttonRect() const;
  Point toScreen(int x, int y);
  void choose(int index);

  std::vector<std::string> items_;
  std::unique_ptr<ListPopup> popup_;
  std::string textBeforeDrop_;
  bool buttonDown_ = false;
};

}  // namespace ui
