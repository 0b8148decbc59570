#pragma once
// Points the drive letters into a fresh temporary folder for one test, and
// puts the previous XDG_DATA_HOME back afterwards.
#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/sys/path.h"
#include "sys/temp_folder.h"

struct TemporaryDrives {
  testing_sys::TempFolder home;
  std::optional<std::string> saved;

  TemporaryDrives() {
    if (const char* old = std::getenv("XDG_DATA_HOME")) saved = old;
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
  }
  ~TemporaryDrives() {
    if (saved)
      setenv("XDG_DATA_HOME", saved->c_str(), 1);
    else
      unsetenv("XDG_DATA_HOME");
  }
  // Creates folders on drive C, given relative to its root with '/'.
  void mkdir(const std::string& relative) const {
    std::filesystem::create_directories(sys::drivePrefix('C') / relative);
  }
};
