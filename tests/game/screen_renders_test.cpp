// Renders every screen of the game as the player sees it, headless, into
// build/screens/*.bmp for a look, and checks each is a finished picture: at
// the window's normal size, filling 1280 x 720 and 1920 x 1080 screens and at twice the density
// (the menu and a level at one and a half and three times too),
// each render is compared with its reference picture in tests/game/reference
// (scripts/update-references writes them anew when a change of the look is
// meant), and on the framed screens nothing is painted over the frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <set>

#include "game/scores/score_store.h"
#include "game/shell/loading.h"
#include "game/scores/usunwynik.h"
#include "game/shell/autorzy.h"
#include "game/shell/forms.h"
#include "game/shell/wyjscie.h"
#include "platform/ui/image.h"
#include "game_fixture.h"
#include "platform/gfx/picture.h"
#include "reference_picture.h"

namespace {

namespace fs = std::filesystem;

// The size the main window shows its screens at: its normal size, or filling
// the work area of a screen of the given size (the task bar 40 pixels high).
struct WindowSize {
  const char* folder;  // under build/screens; empty for the normal size
  bool filled;
  gfx::Size screen;    // in design pixels
  double scale = 1.0;  // device pixels a design pixel
  bool everyScreen = true;  // or only the menu and the easy level
};

// Named in the test's name by its folder, not by its bytes (which would
// differ from one listing of the tests to the next).
void PrintTo(const WindowSize& size, std::ostream* out) { *out << (*size.folder ? size.folder : "normal size"); }

// Every visible control of the form, one a line: its name and where it lies in
// the form (left, top, width, height), so a window test can click a button of
// a filled window where the game puts it.
void listVisible(const ui::Control& c, int x, int y, std::ostream& out) {
  for (const auto& child : c.children()) {
    if (!child->visible()) continue;
    const ui::Rect r = child->bounds().offset(x, y);
    out << child->name() << ' ' << r.left << ' ' << r.top << ' ' << r.width << ' ' << r.height << '\n';
    listVisible(*child, r.left, r.top, out);
  }
}

void saveControls(const ui::Form& form, const fs::path& file) {
  std::ofstream out(file);
  listVisible(form, 0, 0, out);
}

struct ScreenRenders : ::testing::TestWithParam<WindowSize> {
  InstallationFolder installation;
  HeadlessApp h;
  const bool atDensity = (h.backend->setScale(GetParam().scale), true);
  shell::Forms forms = shell::createForms(h.app);
  shell::TfMenu& menu = forms.fMenu;

  // Saves what the form shows, compares it with its reference at the normal
  // size (`compare`), and tells how many colours it has.
  std::size_t render(ui::Form& form, const std::string& name, bool compare = true) {
    h.paintSettled(form);
    const gfx::Bitmap& pixels = h.backend->window(form.windowId()).pixels;
    const fs::path dir = fs::path(std::getenv("TRVL_BUILD")) / "screens" / GetParam().folder;
    fs::create_directories(dir);
    gfx::saveBmp(pixels, dir / (name + ".bmp"));
    saveControls(form, dir / (name + ".controls"));
    if (compare) {
      const std::string folder = GetParam().folder;
      EXPECT_TRUE(reference::matches(pixels, folder.empty() ? name : folder + "/" + name, dir, GetParam().scale));
    }
    std::set<std::uint32_t> colours;
    for (int y = 0; y < pixels.height(); y += 2)
      for (int x = 0; x < pixels.width(); x += 2) colours.insert(pixels.row(y)[x]);
    return colours.size();
  }
};

// Counts the pixels of a framed screen's frame (the band its background keeps
// at its thickness) that its controls paint over: the screen is painted with
// and without every control above the background.
// Whether a control painted the pixel: more than the level or two by which
// the same picture, scaled for two repaints of different parts, may differ.
bool apart(gfx::Color a, gfx::Color b) {
  return std::abs(a.r() - b.r()) > 2 || std::abs(a.g() - b.g()) > 2 || std::abs(a.b() - b.b()) > 2;
}

long paintedOverFrame(HeadlessApp& h, ui::Form& form, ui::Control& screen, double scale) {
  const auto* tlo = dynamic_cast<const ui::Image*>(screen.find("tlo"));
  if (!tlo) return -1;
  h.paintSettled(form);
  const gfx::Bitmap with = h.backend->window(form.windowId()).pixels;
  std::vector<ui::Control*> hidden;
  for (const auto& child : screen.children())
    if (child.get() != tlo && child->visible()) hidden.push_back(child.get()), child->hide();
  h.paintSettled(form);
  const gfx::Bitmap without = h.backend->window(form.windowId()).pixels;
  for (ui::Control* c : hidden) c->show();
  h.app.paintAll();
  const gfx::Edges e = tlo->frameEdges();
  const ui::Point o = tlo->formOrigin();
  const ui::Rect design{o.x, o.y, tlo->width(), tlo->height()};
  const ui::Rect b = gfx::toDevice(design, scale);
  const ui::Rect inner = gfx::toDevice({design.left + e.left, design.top + e.top, design.width - e.left - e.right,
                                        design.height - e.top - e.bottom},
                                       scale);
  long painted = 0;
  for (int y = b.top; y < b.bottom(); ++y)
    for (int x = b.left; x < b.right(); ++x)
      if (!inner.contains({x, y}) && apart(with.pixel(x, y), without.pixel(x, y))) ++painted;
  return painted;
}

TEST_P(ScreenRenders, EveryScreenIsAFinishedPicture) {
  const WindowSize size = GetParam();
  h.backend->setScreen(size.screen, {0, 0, size.screen.width, size.screen.height - 40});
  // The same words every run, so the renders can be compared.
  h.backend->setCalendarSeconds(1'000'000);
  h.app.runFor(40);
  if (!size.filled) {
    // How far the loading has come depends on the picture worker's pace.
    EXPECT_GT(render(forms.fLoading, "01-loading", false), 3u);
  }
  h.app.runFor(1000);
  ASSERT_TRUE(menu.visible());
  // The intro still plays over the menu: skipped, as a player does with Escape.
  h.key(menu, backend::EventType::KeyDown, ui::key::Escape);
  h.settle();
  ASSERT_FALSE(menu.VideoPanel->visible());
  if (size.filled) {
    menu.maxClick();
    ASSERT_EQ(menu.bounds(), h.backend->workArea());
  }
  const std::size_t richScreen = 500;
  EXPECT_GT(render(menu, "02-menu"), richScreen);
  menu.fPoziom1->setAlign(ui::Align::Client);
  menu.fPoziom1->show();
  EXPECT_GT(render(menu, "03-level-selection"), richScreen);
  EXPECT_EQ(paintedOverFrame(h, menu, *menu.fPoziom1, size.scale), 0);
  for (gameplay::TfLevel* level : menu.levels()) {
    level->StartGame();
    const std::string n = std::to_string(level->traits().level);
    EXPECT_GT(render(menu, "04-level-" + n + "-keyboard-shut"), richScreen);
    if (!size.everyScreen) return;
    level->KlawTimer.setEnabled(true);
    h.app.runFor(500);
    h.type(menu, "aeio");
    h.app.runFor(10);
    EXPECT_GT(render(menu, "05-level-" + n + "-keyboard-open"), richScreen);
    level->fPpytanko->setAlign(ui::Align::Client);
    level->fPpytanko->show();
    EXPECT_GT(render(menu, "06-question-" + n), richScreen);
    level->fPpytanko->hide();
    level->EndGame(level->traits().wonTitle);
    EXPECT_GT(render(menu, "07-name-entry-" + n), richScreen);
    level->hide();
  }
  // Opened as the menu opens it: the easy table, only the right arrow.
  menu.wyniki->pressed().show();
  menu.Timer1Timer();
  ASSERT_TRUE(menu.fWyniki1->visible());
  EXPECT_GT(render(menu, "08-scores"), richScreen);
  EXPECT_EQ(paintedOverFrame(h, menu, *menu.fWyniki1, size.scale), 0);
  menu.fWyniki1->hide();
  menu.fOptions1->setAlign(ui::Align::Client);
  menu.fOptions1->show();
  EXPECT_GT(render(menu, "09-options"), richScreen);
  EXPECT_EQ(paintedOverFrame(h, menu, *menu.fOptions1, size.scale), 0);

  menu.fOptions1->hide();

  if (!size.filled) {
    forms.fAutorzy.show();
    EXPECT_GT(render(forms.fAutorzy, "10-authors"), richScreen);
    forms.Wyjsciok.show();
    EXPECT_GT(render(forms.Wyjsciok, "11-exit"), 100u);
    forms.Wyjsciok.hide();
  }
  // The reset dialog over the score screen, after a reset of the medium table.
  menu.fWyniki1->Open();
  menu.fWyniki1->sRight->pressed().show();
  menu.fWyniki1->Timer1Timer();
  forms.DelWynik.Open();
  if (!size.filled) {
    EXPECT_GT(render(forms.DelWynik, "12-reset-question"), 100u);
  }
  forms.DelWynik.tak->pressed().show();
  forms.DelWynik.Timer1Timer();
  // The pointer went back over the score screen: every look idle.
  menu.fWyniki1->tloMouseMove();
  EXPECT_GT(render(menu, "13-scores-medium-reset"), richScreen);
  EXPECT_EQ(paintedOverFrame(h, menu, *menu.fWyniki1, size.scale), 0);
  if (!size.filled) {
    EXPECT_GT(render(forms.DelWynik, "14-reset-notice"), 100u);
  }
  EXPECT_EQ(shownMessages(h), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenRenders,
                         ::testing::Values(WindowSize{"", false, {1024, 768}},
                                           WindowSize{"filled-1280x720", true, {1280, 720}},
                                           WindowSize{"filled-1920x1080", true, {1920, 1080}},
                                           WindowSize{"scale-2", false, {1280, 800}, 2.0},
                                           WindowSize{"scale-1.5", false, {1280, 800}, 1.5, false},
                                           WindowSize{"scale-3", false, {1280, 800}, 3.0, false}),
                         [](const auto& info) {
                           if (info.param.scale != 1.0) return "Scale" + std::to_string(int(info.param.scale * 100));
                           return info.param.filled ? "Filled" + std::to_string(info.param.screen.width)
                                                    : std::string("NormalSize");
                         });

}  // namespace
