#pragma once
// An installation in C:\Program Files\Tramvel 2.0 with its removal list,
// for the uninstaller's tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/registry.h"
#include "setup/common/uninstall_entry.h"
#include "setup/uninstaller/remover.h"
#include "setup_fixture.h"

namespace uninstaller_testing {

namespace fs = std::filesystem;

inline constexpr const char* kFolder = "C:\\Program Files\\Tramvel 2.0\\";

class Uninstaller : public setup_test::SetupFixture {
 protected:
  void SetUp() override {
    write(installed() / "Trvl2", "game");
    write(installed() / "Uninstall", "uninstaller");
    write(installed() / "DATA/Config.cfg", "cfg");
    write(installed() / "DATA/images/Menu.djs", "jpeg");
    fs::create_directories(installed() / "DATA/Pomoc/DATA/img");
    // As the package lists them: every installed file but the uninstaller and the list.
    list("Trvl2\r\nDATA\\Config.cfg\r\nDATA\\images\\Menu.djs\r\n");
  }
  fs::path gameLock() const { return installed() / "DATA/Trvl2.lock"; }
  // The names left in a folder, sorted.
  static std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  void list(std::string_view text) const { write(installed() / "Files.uni", text); }
  void registerInstallation() { setup::writeUninstallEntry(machine, kFolder); }

  void runAll(setup::Remover& remover, int* failures = nullptr) {
    while (!remover.done())
      if (remover.tick().failed && failures) ++*failures;
    remover.finish();
  }

  sys::Registry machine{sys::Hive::LocalMachine};
  sys::Registry user{sys::Hive::CurrentUser};
};

}  // namespace uninstaller_testing
