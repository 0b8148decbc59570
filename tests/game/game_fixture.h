#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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
#include "ui/headless_app.h"

#include <unistd.h>

// A control's middle, in the coordinates of its window.
inline ui::Point centre(const ui::Control& c) {
  const ui::Point o = c.formOrigin();
  return {o.x + c.width() / 2, o.y + c.height() / 2};
}

// Runs a test in a private copy of the installation's DATA folder, so tests that
// rename or rewrite files never meet each other.
struct InstallationFolder {
  std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::path folder;

  InstallationFolder() {
    folder = std::filesystem::temp_directory_path() /
             ("trvl-game-" + std::to_string(::getpid()) + "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(folder);
    std::filesystem::copy(std::filesystem::path(std::getenv("TRVL_DIST")) / "DATA", folder / "DATA",
                          std::filesystem::copy_options::recursive);
    std::filesystem::current_path(folder);
    // The registry lives in the folder too.
    setenv("XDG_DATA_HOME", (folder / "home").c_str(), 1);
  }
  ~InstallationFolder() {
    std::filesystem::current_path(previous);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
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
  void pressAndRelease(const shell::SkinnedButton& button) {
    const ui::Point c = centre(button.idle());
    h.move(menu, c.x, c.y);
    h.settle();
    h.press(menu, c.x, c.y);
    h.release(menu, c.x, c.y);
    h.settle();
  }
  void clickButton(const shell::SkinnedButton& button) {
    pressAndRelease(button);
    h.app.runFor(100);
  }
  void type(const std::string& utf8) {
    h.type(menu, utf8);
    h.settle();
  }
  static bool showsStage(gameplay::TfLevel& level, int stage) {
    return level.wisielec->picture() &&
           *level.wisielec->picture() == shell::loadBitmapResource(std::to_string(stage) + "BIT");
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
