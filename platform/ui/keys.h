#pragma once
#include "platform/backend/keys.h"

namespace ui {

// Named key codes (ui::key::Enter, ui::key::Tab, …) and the modifiers held with a key.
namespace key = backend::key;
using ShiftState = backend::Modifiers;

}  // namespace ui
