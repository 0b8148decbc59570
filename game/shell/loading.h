#pragma once
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/stored_picture.h"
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
  gfx::LoadedPicture picture(const std::string& file);
  void noteFailure(const std::string& text);
  // Takes the workers' decoding of the pictures given to controls unchecked,
  // and notes those that fail, in loading order, leaving their controls empty.
  void checkUnchecked();
  void reportFailures();

  toolkit::ScreenHost& host_;
  shell::TfAutorzy& authors_;
  // Each file's picture, with its pixels held until the main window has been
  // painted: what no window on show has painted is then let go.
  std::map<std::string, gfx::LoadedPicture> loaded_;
  // What makes each loaded file's sharper drawing; empty for most.
  std::map<std::string, std::function<gfx::Bitmap()>> sharperDrawings_;
  // Each loaded file's dense drawings; empty for a file the player replaced.
  std::map<std::string, std::vector<ui::DenseDrawing>> denseDrawings_;
  std::vector<std::string> failures_;
  // Pictures read and given to their controls before a worker had decoded
  // them: the decoding that checks them is taken at the loading's end.
  struct Unchecked {
    std::filesystem::path file;
    std::string name;
    std::size_t failuresBefore = 0;  // where its failure goes in the message
    std::shared_ptr<gfx::StoredPicture> picture;
    std::vector<ui::Image*> shownBy;
  };
  std::map<std::string, Unchecked> unchecked_;
  bool stepRunning_ = false;
};

}  // namespace shell
