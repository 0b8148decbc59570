#pragma once
#include <gtest/gtest.h>

#include <string>

#include "game/gameplay/level_screen.h"
#include "game/shell/menu.h"
#include "game/shell/resources.h"
#include "platform/sys/cp1250.h"
#include "gameplay/draw_fixtures.h"
#include "ui/headless_app.h"

// The main window on the headless backend, shown, its start-up tick done.
struct GameTest : ::testing::Test {
  HeadlessApp h;
  shell::TfMenu& menu = h.app.createForm<shell::TfMenu>();

  void SetUp() override {
    menu.show();
    h.app.runFor(10);
  }
  void start(gameplay::TfLevel& level, const std::string& word) {
    h.backend->setCalendarSeconds(secondsForFirstWord(level.traits().words(), word));
    level.StartGame();
    ASSERT_EQ(level.engine().word(), word);
  }
  void type(const std::string& utf8) {
    h.type(menu, utf8);
    h.settle();
  }
  static bool showsStage(gameplay::TfLevel& level, int stage) {
    return level.wisielec.picture() &&
           *level.wisielec.picture() == shell::loadBitmapResource(std::to_string(stage) + "BIT");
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
