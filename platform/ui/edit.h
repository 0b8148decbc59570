#pragma once
#include <string>

#include "platform/ui/control.h"
#include "platform/ui/label.h"

namespace ui {

// A one-line text box.
class Edit : public Control {
 public:
  Edit(Control* parent, std::string name);
  bool windowed() const override { return true; }
  bool focusable() const override { return true; }

  const std::string& text() const { return text_; }
  void setText(std::string cp1250);
  void setReadOnly(bool on) { readOnly_ = on; }
  bool readOnly() const { return readOnly_; }
  // 0: no limit. Typing past the limit is refused.
  void setMaxLength(int n) { maxLength_ = n; }
  void setAlignment(TextAlign a) { alignment_ = a, invalidate(); }
  void setBorder(bool on) { border_ = on, invalidate(); }

 protected:
  void keyPress(char& key) override;
  void paint(gfx::Canvas& canvas) override;

 private:
  std::string text_;
  bool readOnly_ = false;
  int maxLength_ = 0;
  bool border_ = true;
  TextAlign alignment_ = TextAlign::Left;
};

}  // namespace ui
