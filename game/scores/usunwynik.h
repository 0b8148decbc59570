#pragma once
#include "game/shell/dialog_form.h"

namespace scores {

// The dialog that resets one level's score table.
class TDelWynik : public shell::DialogForm {
 public:
  explicit TDelWynik(ui::Application& app) : DialogForm(app, "DelWynik", "Skasuj wyniki", 300, 150) {}
};

}  // namespace scores
