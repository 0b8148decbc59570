#pragma once
#include <functional>
#include <string>

#include "platform/ui/control.h"
#include "platform/ui/edit_buffer.h"
#include "platform/ui/label.h"

namespace ui {

// A one-line text box: a caret, a selection made with Shift and the arrow,
// Home and End keys or by dragging, Backspace and Delete anywhere, the
// clipboard (Ctrl+C/X/V, Ctrl+Insert, Shift+Delete, Shift+Insert), a maximum
// length, read-only use, and a horizontal scroll that keeps the caret in sight.
class Edit : public Control {
 public:
  Edit(Control* parent, std::string name);
  bool windowed() const override { return true; }
  bool focusable() const override { return true; }

  const std::string& text() const { return buffer_.text(); }
  // Replaces the text (the caret goes to its end) and calls onChange when it differs.
  void setText(std::string cp1250);
  void setReadOnly(bool on) { readOnly_ = on, invalidate(); }
  bool readOnly() const { return readOnly_; }
  // 0: no limit. Typing and pasting past the limit are refused; text set by the program is kept whole.
  void setMaxLength(int n) { buffer_.setMaxLength(n); }
  int maxLength() const { return buffer_.maxLength(); }
  void setAlignment(TextAlign a) { alignment_ = a, invalidate(); }
  void setBorder(bool on) { border_ = on, invalidate(); }
  // No field of its own: the text stands on what lies beneath, so a box that
  // reaches into its parent's frame leaves the frame whole.
  void setTransparent(bool on) { transparent_ = on, invalidate(); }

  int caret() const { return buffer_.caret(); }
  int selStart() const { return buffer_.selectionStart(); }
  int selLength() const { return buffer_.selectionLength(); }
  std::string selText() const { return buffer_.selectedText(); }
  // Selects `length` characters from `start`; the caret goes to the selection's end.
  void setSelection(int start, int length);
  void selectAll();
  void copyToClipboard();
  void cutToClipboard();
  void pasteFromClipboard();
  // The first visible pixel of the text: how far it is scrolled left.
  int scrollOffset() const { return buffer_.scroll(); }

  // Every change of the text, typed or set by the program.
  std::function<void()> onChange;

 protected:
  void paint(gfx::Canvas& canvas) override;
  void mouseDown(MouseButton b, int x, int y) override;
  void mouseMove(int x, int y) override;
  void mouseUp(MouseButton b, int x, int y) override;
  void dblClick() override;
  void keyDown(int& key, ShiftState shift) override;
  void keyPress(char& key) override;
  void focusChanged(bool gained) override;
  void resized(Size oldSize) override;

  // Where the text is drawn, inside the border; controls built on the edit
  // (a combo box, a spin edit) keep room for their buttons here.
  virtual Rect textArea() const;
  // Whether a typed character may enter at the caret (a spin edit takes digits only).
  virtual bool acceptsChar(char) const { return true; }
  // The text changed: scrolls, repaints and calls onChange.
  virtual void changed();
  // Paints the background and border; the text follows.
  void paintField(gfx::Canvas& canvas);
  // The keys the field acts on itself (caret, selection, clipboard), without
  // the bound handler: keyDown calls the handler first, then this.
  void editingKey(int& key, ShiftState shift);
  bool editable() const { return !readOnly_ && enabled(); }

 private:
  void caretMoved();
  int positionAt(int x);
  int textWidth(int chars);

  EditBuffer buffer_;
  bool readOnly_ = false;
  bool transparent_ = false;
  bool border_ = true;
  bool selecting_ = false;
  bool wordPicked_ = false;  // a double click chose a word; its second press must keep it
  TextAlign alignment_ = TextAlign::Left;
};

}  // namespace ui
