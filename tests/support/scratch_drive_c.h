#pragma once
// Drive C: for the length of a test that installs onto it. On Linux it is
// the per-user prefix, which the test has moved into a private home already:
// nothing to do. On Windows it is the machine's own drive C:, which a test may
// use only where it is the tests' own (a Wine prefix of the build's, which the
// build says with TRVL_DRIVE_C_FOR_TESTS=1; without it the constructor
// throws): what the test adds at the drive's top, in its Program Files, on
// the desktop and in the Start menu is removed afterwards, so each test finds
// them as they were.
#include <filesystem>
#include <vector>

namespace testing_drive {

class ScratchDriveC {
 public:
  ScratchDriveC();
  ~ScratchDriveC();
  ScratchDriveC(const ScratchDriveC&) = delete;
  ScratchDriveC& operator=(const ScratchDriveC&) = delete;

 private:
  std::vector<std::filesystem::path> before_;  // Windows: what was there
};

}  // namespace testing_drive
