#pragma once
// The quit question both setup programs ask before ending unfinished work:
// "Jesteś pewny, że chcesz zakończyć instalację?" with Tak and Nie, acting on
// the mouse button's release.
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace setup {

class TForm2 : public ui::Form {
 public:
  static constexpr int kWidth = 278;
  static constexpr int kHeight = 155;

  explicit TForm2(ui::Application& app);

  // Tak: ends the program at once, whatever it is doing.
  void Image1MouseUp();
  // Nie: closes the question; the work goes on.
  void Image2MouseUp();

  ui::Label& Label1;
  ui::Image& Image1;
  ui::Image& Image2;
};

}  // namespace setup
