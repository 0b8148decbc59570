#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/shape.h"
#include "platform/ui/timer.h"

#include "game/toolkit/picture_loader.h"
#include "game/toolkit/screen_host.h"

namespace shell {

class TfAutorzy;

// The small window shown while the skin loads: ten steps, one per tick, a dot
// coloured after each. Around the loading the skin pictures get their working
// names and afterwards their disguised names again.
class TfLoading : public ui::Form, private toolkit::PictureLoader {
 public:
  TfLoading(ui::Application& app, toolkit::ScreenHost& host, shell::TfAutorzy& authors);
  // A game ended during loading (SIGTERM, a closed session) leaves every
  // picture under its stored name, as a finished loading does.
  ~TfLoading() override;

  void Timer1Timer();
  void Start();  // the main window's first tick hands over here

  int LoadStep = 1;
  bool LoadActive = false;
  bool ScoresKeyFound = false;

  ui::Label& Label1;
  std::array<ui::Shape*, 10> dots{};
  ui::Shape& Shape11;
  ui::Timer& Timer1;

 private:
  void runStep(int step);
  void prefetchPictures();
  void finish();
  // Loads a picture of DATA\images into a control; a file that cannot be read is
  // remembered for one message at the end of the loading and loading goes on.
  void load(ui::Image& target, const std::string& file) override;
  std::shared_ptr<const gfx::Bitmap> picture(const std::string& file);
  void noteFailure(const std::string& text);
  void reportFailures();

  toolkit::ScreenHost& host_;
  shell::TfAutorzy& authors_;
  std::map<std::string, std::shared_ptr<const gfx::Bitmap>> loaded_;
  // What makes each loaded file's sharper drawing; empty for most.
  std::map<std::string, std::function<gfx::Bitmap()>> sharperDrawings_;
  std::vector<std::string> failures_;
  bool stepRunning_ = false;
};

}  // namespace shell
