/*
 * Declares a text control whose bounds can follow its caption. Changes that affect the text's size
 * go through fitText, while alignment and transparency only repaint.
 */
#pragma once
#include <string>

#include "platform/ui/control.h"

namespace ui {

enum class TextAlign { Left, Center, Right };

// A line of text. Auto-sized labels take the size of their text.
class Label : public Control {
 public:
  Label(Control* parent, std::string name);

  const std::string& caption() const { return caption_; }
  void setCaption(std::string cp1250);
  // Overridden because a new font changes the text's extent, so the bounds must be fitted again.
  void setFont(const gfx::Font& f) override;
  bool autoSize() const { return autoSize_; }
  bool autoSized() const override { return autoSize_; }
  void setAutoSize(bool on);
  void setTransparent(bool on) { transparent_ = on, invalidate(); }
  bool transparent() const { return transparent_; }
  // Makes no visible difference while the label is exactly as wide as its text.
  void setAlignment(TextAlign a) { alignment_ = a, invalidate(); }

 protected:
  void paint(gfx::Canvas& canvas) override;

 private:
  void fitText();
  std::string caption_;
  bool autoSize_ = true;
  bool transparent_ = false;
  TextAlign alignment_ = TextAlign::Left;
};

}  // namespace ui
