#pragma once
#include "game/shell/dialog_form.h"

namespace shell {

// The credits window.
class TfAutorzy : public DialogForm {
 public:
  explicit TfAutorzy(ui::Application& app) : DialogForm(app, "fAutorzy", "Autorzy", 290, 465) {}
};

}  // namespace shell
