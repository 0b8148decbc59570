#pragma once
// The whole game started as the player starts it, in a private installation.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/shell/forms.h"
#include "game/shell/loading.h"
#include "game_fixture.h"

namespace loading_testing {

namespace fs = std::filesystem;

// The whole program as it starts: five windows, the loading window's ten steps.
struct LoadingTest : ::testing::Test {
  InstallationFolder installation;
  HeadlessApp h;
  std::optional<shell::Forms> forms;

  void startGame() {
    forms.emplace(shell::createForms(h.app));
    h.app.runFor(1000);
  }
  shell::TfMenu& menu() { return forms->fMenu; }
  shell::TfLoading& loading() { return forms->fLoading; }

  static std::vector<std::string> imageNames() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator("DATA/images")) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  static bool allDisguised() {
    for (const auto& name : imageNames())
      if (!name.ends_with(".dje") && !name.ends_with(".djs")) return false;
    return true;
  }
  // What a damaged installation puts in the keyboard panel picture's place:
  // reported once, naming the picture and the reason, and the start goes on.
  struct BrokenPicture {
    const char* what;
    void (*make)(const fs::path&);
    const char* reason;
  };
  void expectReportedOnceAndLoadingGoesOn(const BrokenPicture& c) {
    SCOPED_TRACE(c.what);
    InstallationFolder own;
    HeadlessApp app;
    ASSERT_TRUE(fs::remove("DATA/images/okno.dje"));
    c.make("DATA/images/okno.dje");
    auto started = shell::createForms(app.app);
    app.app.runFor(1000);
    const std::vector<std::string> messages = shownMessages(app);
    ASSERT_EQ(messages.size(), 1u) << "one message for the loading";
    EXPECT_NE(messages[0].find("okno.bmp"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find(c.reason), std::string::npos) << messages[0];
    EXPECT_EQ(started.fLoading.LoadStep, 11);
    EXPECT_TRUE(started.fMenu.visible());
    EXPECT_TRUE(started.fMenu.fLatwy1->tlo->hasPicture()) << "the rest of the step is loaded";
    EXPECT_TRUE(allDisguised());
  }
};

// Runs the whole start with every message box shown for real, so its own
// loop runs the timers as the player reads it; each box is answered after a
// few turns of that loop. Returns the texts of the boxes.
inline std::vector<std::string> startAnsweringEachBox(HeadlessApp& app, std::optional<shell::Forms>& forms) {
  std::vector<std::string> texts;
  app.backend->messageBoxAnswer = std::nullopt;
  int turns = 0;
  app.backend->onIdle = [&] {
    ui::Form* box = app.app.modalForm();
    if (!box) return;
    if (turns++ < 30) return;
    turns = 0;
    if (!testing_platform::isMissingDeviceNotice(app.backend->messages().back()))
      texts.push_back(app.backend->messages().back());
    box->close();
  };
  forms.emplace(shell::createForms(app.app));
  app.app.runFor(3000);
  app.backend->onIdle = nullptr;
  return texts;
}

}  // namespace loading_testing
