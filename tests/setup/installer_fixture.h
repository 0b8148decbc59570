#pragma once
// A package on drive C: (C:\Trvl2, its Dane folder and lists) for the
// installer's tests, and the folder it installs into by default.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "setup/installer/copier.h"
#include "setup/installer/copy_lists.h"
#include "setup_fixture.h"

namespace installer_testing {

namespace fs = std::filesystem;

inline constexpr const char* kDefaultFolder = "C:\\Program Files\\Tramvel 2.0\\";

class Installer : public setup_test::SetupFixture {
 protected:
  void SetUp() override {
    write(package() / "Dane/Trvl2", "game");
    write(package() / "Dane/DATA/Config.cfg", "1\r\n");
    write(package() / "Dane/DATA/images/Menu.djs", "jpeg");
    fs::permissions(package() / "Dane/Trvl2", fs::perms::owner_all);
  }
  fs::path package() const { return driveC() / "Trvl2"; }
  sys::Folder work() const { return sys::Folder(package()); }

  setup::CopyLists lists() const {
    return {{"Dane\\Trvl2", "C:\\Trvl2\\Dane\\DATA\\Config.cfg", "Dane\\DATA\\images\\Menu.djs"},
            {"Trvl2", "DATA\\Config.cfg", "DATA\\images\\Menu.djs"}};
  }

  // Runs every tick; returns the steps.
  static std::vector<setup::Copier::Step> runAll(setup::Copier& copier) {
    std::vector<setup::Copier::Step> steps;
    while (!copier.done()) steps.push_back(copier.tick());
    return steps;
  }
};

}  // namespace installer_testing
