// Renders every screen of the game as the player sees it, headless, into
// build/screens/*.bmp for a look, and checks each is a finished picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>

#include "game/scores/score_store.h"
#include "game/shell/forms.h"
#include "game_fixture.h"
#include "platform/gfx/picture.h"

namespace {

namespace fs = std::filesystem;

struct ScreenRenders : ::testing::Test {
  InstallationFolder installation;
  HeadlessApp h;
  shell::Forms forms = shell::createForms(h.app);
  shell::TfMenu& menu = forms.fMenu;

  // Saves what the form shows and tells how many colours it has.
  std::size_t render(ui::Form& form, const std::string& name) {
    h.app.paintAll();
    const gfx::Bitmap& pixels = h.backend->window(form.windowId()).pixels;
    const fs::path dir = fs::path(std::getenv("TRVL_BUILD")) / "screens";
    fs::create_directories(dir);
    gfx::saveBmp(pixels, dir / (name + ".bmp"));
    std::set<std::uint32_t> colours;
    for (int y = 0; y < pixels.height(); y += 2)
      for (int x = 0; x < pixels.width(); x += 2) colours.insert(pixels.row(y)[x]);
    return colours.size();
  }
};

TEST_F(ScreenRenders, EveryScreenIsAFinishedPicture) {
  h.app.runFor(40);
  EXPECT_GT(render(forms.fLoading, "01-loading"), 3u);
  h.app.runFor(1000);
  ASSERT_TRUE(menu.visible());
  const std::size_t richScreen = 500;
  EXPECT_GT(render(menu, "02-menu"), richScreen);

  menu.fPoziom1->setAlign(ui::Align::Client);
  menu.fPoziom1->show();
  EXPECT_GT(render(menu, "03-level-selection"), richScreen);
  for (gameplay::TfLevel* level : menu.levels()) {
    level->StartGame();
    const std::string n = std::to_string(level->traits().level);
    EXPECT_GT(render(menu, "04-level-" + n + "-keyboard-shut"), richScreen);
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
  menu.fWyniki1->setAlign(ui::Align::Client);
  menu.fWyniki1->LoadTable(scores::kLevelKeys[0]);
  menu.fWyniki1->show();
  EXPECT_GT(render(menu, "08-scores"), richScreen);
  menu.fWyniki1->hide();
  menu.fOptions1->setAlign(ui::Align::Client);
  menu.fOptions1->show();
  EXPECT_GT(render(menu, "09-options"), richScreen);

  forms.fAutorzy.show();
  EXPECT_GT(render(forms.fAutorzy, "10-authors"), richScreen);
  forms.Wyjsciok.show();
  EXPECT_GT(render(forms.Wyjsciok, "11-exit"), 100u);
  EXPECT_TRUE(h.backend->messages().empty()) << h.backend->messages().front();
}

}  // namespace
