#pragma once
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/timer.h"

namespace assets {

// The options screen: music mode, track and sound effects.
class TfOptions : public ui::Frame {
 public:
  TfOptions(ui::Control* parent, std::string name);

  ui::Image& tlo;
  ui::Image& Yeach;
  ui::Image& Yeach2;
  ui::Label& Label9;
  ui::Timer& Timer1;
};

}  // namespace assets
