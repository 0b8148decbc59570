#pragma once
#include "game/shell/dialog_form.h"
#include "platform/sys/cp1250.h"

namespace assets {

// The small window shown while the skin loads.
class TfLoading : public shell::DialogForm {
 public:
  explicit TfLoading(ui::Application& app) : DialogForm(app, "fLoading", "Ładowanie"_cp, 248, 133) {}
};

}  // namespace assets
