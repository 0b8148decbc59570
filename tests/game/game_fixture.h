#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/assets/options.h"
#include "game/gameplay/latwy.h"
#include "game/gameplay/level_screen.h"
#include "game/gameplay/sredni.h"
#include "game/gameplay/trudny.h"
#include "game/scores/wygrana.h"
#include "game/scores/wyniki.h"
#include "game/shell/menu.h"
#include "game/shell/poziom.h"
#include "game/toolkit/resources.h"
#include "platform/sys/cp1250.h"
#include "gameplay/draw_fixtures.h"
#include "support/platform_facts.h"
#include "support/private_registry.h"
#include "sys/temp_folder.h"
#include "ui/headless_app.h"

// A control's middle, in the coordinates of its window.
inline ui::Point centre(const ui::Control& c) {
  const ui::Point o = c.formOrigin();
  return {o.x + c.width() / 2, o.y + c.height() / 2};
}

// What the game told the player, less the notices about sound hardware the
// machine running the tests lacks (they belong to the machine, not the game).
inline std::vector<std::string> shownMessages(const HeadlessApp& app) {
  std::vector<std::string> shown;
  for (const std::string& m : app.backend->messages())
    if (!testing_platform::isMissingDeviceNotice(m)) shown.push_back(m);
  return shown;
}

// Runs a test in a private copy of the installation's DATA folder, so tests that
// rename or rewrite files never meet each other; the registry is a private one
// too (on Linux its files are in the folder).
struct InstallationFolder {
  std::filesystem::path previous = std::filesystem::current_path();
  testing_sys::TempFolder temp;
  const std::filesystem::path& folder = temp.path();
  testing_registry::PrivateRegistry registry{folder / "home"};

  InstallationFolder() {
    std::filesystem::copy(std::filesystem::path(std::getenv("TRVL_DIST")) / "DATA", folder / "DATA",
                          std::filesystem::copy_options::recursive);
    std::filesystem::current_path(folder);
  }
  ~InstallationFolder() { std::filesystem::current_path(previous); }
};

// The main window on the headless backend, shown, its start-up tick done.
struct GameTest : ::testing::Test {
  InstallationFolder installation;
  HeadlessApp h;
  shell::TfMenu& menu = h.app.createForm<shell::TfMenu>();

  void SetUp() override {
    menu.Wczytajka.setEnabled(false);
    // The intro has its own tests; here the menu is usable at once.
    menu.VideoTimer.setEnabled(false);
    menu.show();
  }
  void start(gameplay::TfLevel& level, const std::string& word) {
    h.backend->setCalendarSeconds(secondsForFirstWord(level.traits().words(), word));
    level.StartGame();
    ASSERT_EQ(level.engine().word(), word);
  }
  // As the player clicks a skinned button: onto it, press and release; the
  // action waits for the screen's 50 ms tick, which clickButton lets run.
  void pressAndRelease(const toolkit::SkinnedButton& button) {
    const ui::Point c = centre(button.idle());
    h.move(menu, c.x, c.y);
    h.settle();
    h.press(menu, c.x, c.y);
    h.release(menu, c.x, c.y);
    h.settle();
  }
  void clickButton(const toolkit::SkinnedButton& button) {
    pressAndRelease(button);
    h.app.runFor(100);
  }
  void type(const std::string& utf8) {
    h.type(menu, utf8);
    h.settle();
  }
  static bool showsStage(gameplay::TfLevel& level, int stage) {
    return level.wisielec->picture() &&
           *level.wisielec->picture() == toolkit::loadBitmapResource(std::to_string(stage) + "BIT");
  }
  static std::string boxes(gameplay::TfLevel& level) {
    std::string s;
    for (int i = 1; i <= level.boxCount(); ++i) s += level.box(i).text();
    return s;
  }
  // Types the inner letters of the current word, once each.
  void solve(gameplay::TfLevel& level) {
    const std::string w = level.engine().word();
    for (std::size_t i = 1; i + 1 < w.size(); ++i)
      if (level.letterLabel(static_cast<unsigned char>(w[i])).visible()) {
        h.type(menu, sys::cp1250::toUtf8(std::string(1, w[i])));
        h.settle();
      }
  }
};
