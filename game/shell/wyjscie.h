#pragma once
#include "game/shell/dialog_form.h"
#include "platform/sys/cp1250.h"

namespace shell {

// The exit question: "Czy napewno chcesz wyjść?"
class TWyjsciok : public DialogForm {
 public:
  explicit TWyjsciok(ui::Application& app) : DialogForm(app, "Wyjsciok", "Chcesz Wyjść ?"_cp, 352, 169) {}
};

}  // namespace shell
