#include "game/shell/loading.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "assetlib/t2lib.h"
#include "game/assets/config_file.h"
#include "game/scores/score_store.h"
#include "game/assets/options.h"
#include "game/gameplay/level_screen.h"
#include "game/scores/wyniki.h"
#include "game/shell/autorzy.h"
#include "game/shell/poziom.h"
#include "game/toolkit/resources.h"
#include "game/toolkit/stock_drawings.h"
#include "platform/gfx/picture.h"
#include "platform/sys/cp1250.h"
#include "platform/sys/freed_memory.h"
#include "platform/sys/path.h"
#include "platform/ui/application.h"

namespace shell {
namespace {

constexpr gfx::Color kDone = gfx::Color::fromBgr(0xFF8900);
constexpr const char* kImages = "DATA\\images\\";

}  // namespace

TfLoading::TfLoading(ui::Application& app, toolkit::ScreenHost& host, shell::TfAutorzy& authors)
    : ui::Form(app, "fLoading"),
      Label1(add<ui::Label>("Label1")),
      Shape11(add<ui::Shape>("Shape11")),
      Timer1(addTimer("Timer1", 1, true)),
      host_(host),
      authors_(authors) {
  setCaption("Ładowanie"_cp);
  setColor(gfx::colors::white);
  setBounds(0, 0, 240, 106);
  setConstraints({240, 106, 240, 106});
  centerOnScreen();

  gfx::Font f;
  f.name = "Arial", f.height = -29, f.bold = true;
  Label1.setFont(f);
  Label1.setAutoSize(false);
  Label1.setAlignment(ui::TextAlign::Center);
  Label1.setBounds(0, 16, 240, 34);
  Label1.setCaption("ŁADUJĘ"_cp);
  for (int k = 0; k < 10; ++k) {
    auto& dot = add<ui::Shape>("Shape" + std::to_string(k + 1));
    dot.setKind(gfx::ShapeKind::Circle);
    dot.setBounds(43 + 16 * k, 72, 12, 12);
    dots[k] = &dot;
  }
  Shape11.setBounds(clientRect());
  Shape11.setBrush({gfx::colors::white, true});
  Timer1.onTimer = [this] { Timer1Timer(); };
}

TfLoading::~TfLoading() {
  if (LoadActive && LoadStep > 1) _BmpToDje();
}

void TfLoading::Start() {
  host_.mainWindow().hide();
  show();
  LoadActive = true;
  // The first step follows once the loop has shown the window, as each next
  // one does, not at the timer's next beat.
  Timer1.tickAtOnce();
}

void TfLoading::Timer1Timer() {
  // A step waiting for the player (a box's own loop ticks this timer too)
  // holds the loading: a later step would switch the names under it.
  if (!LoadActive || LoadStep < 1 || LoadStep > 10 || stepRunning_) return;
  stepRunning_ = true;
  struct StepEnd {
    bool& running;
    ~StepEnd() { running = false; }
  } stepEnd{stepRunning_};
  const int step = LoadStep;
  // Each step runs once: whatever goes wrong in it is reported with its pictures.
  try {
    runStep(step);
  } catch (const std::exception& e) {
    noteFailure(e.what());
  }
  if (step == 10) return finish();
  dots[step - 1]->setBrush({kDone, false});
  ++LoadStep;
  // The next step follows at once, once the loop has shown this dot: waiting
  // for the next tick would only make the start slower.
  Timer1.tickAtOnce();
}

gfx::LoadedPicture TfLoading::picture(const std::string& file) {
  auto it = loaded_.find(file);
  if (it != loaded_.end()) return it->second;
  const std::string path = kImages + file;
  const std::filesystem::path resolved = sys::resolve(path);
  const std::string name = sys::cp1250::toUtf8(path);
  gfx::LoadedPicture bitmap;
  try {
    gfx::PicturePrefetch& prefetch = host_.picturePrefetch();
    if (auto done = prefetch.takeIfDone(resolved)) {
      bitmap = std::move(*done);
    } else if (auto read = gfx::readStoredPicture(resolved, name)) {
      // Read and its header checked here; the workers decode it meanwhile,
      // which is taken, and any failure noted, at the loading's end.
      bitmap.stored = read;
      unchecked_.emplace(file, Unchecked{resolved, name, failures_.size(), std::move(read), {}});
    } else {
      bitmap = prefetch.take(resolved, name);
    }
  } catch (const std::exception& e) {
    // Whatever keeps a picture out (a folder in its place, a read error, no
    // memory) fails that picture alone; the step still ends.
    noteFailure(e.what());
  }
  loaded_.emplace(file, bitmap);
  return bitmap;
}

void TfLoading::checkUnchecked() {
  std::vector<Unchecked*> order;
  for (auto& [file, u] : unchecked_) order.push_back(&u);
  // From the last: a failure put in its place moves only those after it.
  std::sort(order.begin(), order.end(),
            [](const Unchecked* a, const Unchecked* b) { return a->failuresBefore > b->failuresBefore; });
  for (Unchecked* u : order) {
    try {
      gfx::LoadedPicture decoded = host_.picturePrefetch().take(u->file, u->name);
      u->picture->share(decoded.pixels);
      for (auto& [file, held] : loaded_)
        if (held.stored == u->picture) held.pixels = decoded.pixels;
    } catch (const std::exception& e) {
      const std::string text = e.what();
      if (std::find(failures_.begin(), failures_.end(), text) == failures_.end())
        failures_.insert(failures_.begin() + static_cast<std::ptrdiff_t>(std::min(u->failuresBefore, failures_.size())),
                         text);
      for (ui::Image* image : u->shownBy) image->clearPicture();
    }
  }
  unchecked_.clear();
}

void TfLoading::prefetchPictures() {
  // Every picture under its working name: the steps ask for nearly all of them.
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(sys::resolve(kImages), ec)) {
    const auto ext = entry.path().extension();
    if ((ext == ".bmp" || ext == ".jpg") && entry.is_regular_file(ec)) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  host_.picturePrefetch().start(std::move(files));
}

void TfLoading::load(ui::Image& target, const std::string& file) {
  auto p = picture(file);
  if (!p.pixels && !p.stored) return;
  if (auto u = unchecked_.find(file); u != unchecked_.end()) u->second.shownBy.push_back(&target);
  // Kept as the file's bytes: decoded again when its screen is shown.
  if (p.stored)
    target.setPicture(std::move(p.stored));
  else
    target.setPicture(std::move(p.pixels));
  // A file several windows share is looked at once.
  auto [sharper, fresh] = sharperDrawings_.try_emplace(file);
  if (fresh) sharper->second = toolkit::sharperDrawingOf(file, kImages + file);
  if (sharper->second) target.setSharper(sharper->second);
  auto [dense, denseFresh] = denseDrawings_.try_emplace(file);
  if (denseFresh) dense->second = toolkit::denseDrawingsOf(file, kImages + file);
  if (!dense->second.empty()) target.setDenseDrawings(dense->second);
}

void TfLoading::noteFailure(const std::string& text) {
  // A picture two windows share is named once.
  if (std::find(failures_.begin(), failures_.end(), text) == failures_.end()) failures_.push_back(text);
}

void TfLoading::reportFailures() {
  if (failures_.empty()) return;
  std::string text = "Tych obrazków skórki nie udało się wczytać; gra działa dalej bez nich:";
  for (const auto& f : failures_) text += "\n" + f;
  failures_.clear();
  application().showException(text);
}

void TfLoading::runStep(int step) {
  switch (step) {
    case 1:
      // Reported with the loading's own failures, in one message at its end.
      for (const std::string& f : std::exchange(host_.CreationFailures, {})) noteFailure(f);
      _DjeToBmp();
      prefetchPictures();
      try {
        scores::ScoreStore store;
        ScoresKeyFound = store.CreateDefaultTablesIfMissing();
        if (auto damage = store.takeRegistryDamage()) application().showException(damage->message());
      } catch (const std::exception& e) {
        application().showException(e.what());
      }
      return host_.LoadPictures(*this);
    case 2: return host_.levelSelection().LoadPictures(*this);
    case 3: return authors_.LoadPictures(*this);
    case 4:
    case 5:
    case 6: return host_.levels()[step - 4]->LoadPictures(*this);
    case 7: return host_.scoreScreen().LoadPictures(*this);
    case 8:
      for (gameplay::TfLevel* level : host_.levels()) level->fWygrana1->LoadPictures(*this);
      return;
    case 9:
      for (gameplay::TfLevel* level : host_.levels()) level->fPpytanko->LoadPictures(*this);
      return;
    case 10: return host_.options().LoadPictures(*this);
    default: return;
  }
}

void TfLoading::finish() {
  auto& m = host_;
  checkUnchecked();
  // The configuration as the game starts with it.
  m.ConfigLines = assets::ReadConfigLines(assets::kConfigPath);
  m.options().ShowStartupConfig(m.ConfigLines);
  m.media().StartMusicAndEffects(m.ConfigLines);

  hide();
  m.mainWindow().show();
  LoadStep = 11;
  _BmpToDje();
  dots[9]->setBrush({kDone, false});
  Timer1.setEnabled(false);
  LoadActive = false;
  // The pictures the main window paints next keep their pixels; the rest go
  // once it has been painted, and the memory they and the loading's decoding
  // held goes back to the system.
  application().post([held = std::move(loaded_)]() mutable {
    held.clear();
    sys::releaseFreedMemory();
  });
  loaded_.clear();
  sharperDrawings_.clear();
  denseDrawings_.clear();
  host_.picturePrefetch().stop();
  reportFailures();
}

}  // namespace shell
