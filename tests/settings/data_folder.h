#pragma once
// A DATA folder of its own per test, the settings tool's working folder, and
// the items of the configuration file the tests write.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "settings/settings_file.h"
#include "sys/temp_folder.h"

namespace settings_testing {

namespace fs = std::filesystem;
using settings::Choices;
using settings::SaveResult;
using settings::SaveStatus;

inline const std::string kNoMusic = settings::kNoMusic;
inline const std::string kRandom = settings::kRandom;
inline const std::string kSingle = settings::kSingleTrack;
inline const std::string kOn = settings::kEffectsOn;
inline const std::string kOff = settings::kEffectsOff;

// A DATA folder of its own per test, the tool's working folder.
class DataFolder : public testing::Test {
 protected:
  void install(const std::string& bytes) { tmp.touch("Config.cfg", bytes); }
  std::string config() const { return tmp.snapshot().at("Config.cfg"); }

  testing_sys::TempFolder tmp;
  settings::SettingsFile file{sys::Folder{tmp.path()}};
};

}  // namespace settings_testing
