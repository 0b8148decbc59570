#pragma once
#include <string>

#include "platform/ui/form.h"

namespace shell {

// The frame every small window of the game starts from: borderless, centred,
// fuchsia as the transparent key, a fixed client size.
class DialogForm : public ui::Form {
 public:
  DialogForm(ui::Application& app, std::string name, std::string caption, int width, int height);
};

}  // namespace shell
