#pragma once
#include <string>
#include <vector>

#include "platform/ui/form.h"

namespace ui {

class Button;

enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Question, Warning, Error };

// The desktop's message box: an optional icon, the text (lines break at '\n'
// and wrap when too long), and a row of buttons. Enter takes the first
// button; Escape and the close box take Cancel, or the one way out there is
// (No of Yes-No, OK of OK alone).
class MessageBox : public Form {
 public:
  MessageBox(Application& app, const std::string& cp1250Text, const std::string& cp1250Caption,
             MessageButtons buttons, MessageIcon icon);

  // Shows a box modally and returns the button chosen: Ok, Yes, No or Cancel.
  // The caption defaults to the application's title.
  static ModalResult show(Application& app, const std::string& cp1250Text, const std::string& cp1250Caption = {},
                          MessageButtons buttons = MessageButtons::Ok, MessageIcon icon = MessageIcon::None);

  const std::vector<std::string>& lines() const { return lines_; }
  const std::vector<Button*>& buttons() const { return buttons_; }
  // What Escape and the close box answer.
  ModalResult escapeResult() const { return escape_; }

 protected:
  void paint(gfx::Canvas& canvas) override;

 private:
  std::vector<std::string> lines_;
  std::vector<Button*> buttons_;
  MessageIcon icon_;
  ModalResult escape_ = ModalResult::Ok;
  Rect iconRect_;
  Point textAt_;
  int lineHeight_ = 13;
};

}  // namespace ui
