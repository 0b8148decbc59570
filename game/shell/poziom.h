#pragma once
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/timer.h"

namespace shell {

// The level selection: easy, medium, hard and back.
class TfPoziom : public ui::Frame {
 public:
  explicit TfPoziom(ui::Control* parent, std::string name);

  ui::Label& LoadIMG;
  ui::Image& tlo;
  ui::Timer& Timer1;
};

}  // namespace shell
