#pragma once
#include "platform/ui/image.h"
#include "platform/ui/panel.h"
#include "platform/ui/timer.h"

namespace scores {

// The high-score screen: the six best results of each level.
class TfWyniki : public ui::Frame {
 public:
  TfWyniki(ui::Control* parent, std::string name);

  ui::Image& tlo;
  ui::Timer& Timer1;
};

}  // namespace scores
