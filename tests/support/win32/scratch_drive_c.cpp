/*
 * Cleans up by comparison: the constructor lists what stands in the watched folders, and the
 * destructor lists them again and deletes whatever is new. Only direct entries are compared, by
 * path.
 */
#include "support/scratch_drive_c.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/sys/shell.h"

namespace fs = std::filesystem;

namespace testing_drive {
namespace {

// Where an installation puts things: the drive's top, its Program Files, the
// desktop and the Start menu.
std::vector<fs::path> folders() {
  std::vector<fs::path> out = {"C:\\", "C:\\Program Files"};
  for (const auto& folder : {sys::desktopFolder(), sys::applicationsFolder()})
    if (folder) out.push_back(*folder);
  return out;
}

std::vector<fs::path> entries() {
  std::vector<fs::path> found;
  for (const fs::path& folder : folders()) {
    // With an error code a folder that cannot be opened gives an empty range instead of throwing.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) found.push_back(entry.path());
  }
  // The destructor's binary search in before_ relies on this order.
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

ScratchDriveC::ScratchDriveC() {
  const char* ours = std::getenv("TRVL_DRIVE_C_FOR_TESTS");
  // A throw here means the destructor never runs, so nothing is deleted on a drive that was not
  // declared the tests' own.
  if (!ours || std::string(ours) != "1")
    throw std::runtime_error("drive C: is not the tests' own here (TRVL_DRIVE_C_FOR_TESTS=1 says it is)");
  before_ = entries();
}

ScratchDriveC::~ScratchDriveC() {
  for (const fs::path& entry : entries())
    if (!std::binary_search(before_.begin(), before_.end(), entry)) {
      std::error_code ec;
      // Errors are dropped, as a destructor must not throw.
      fs::remove_all(entry, ec);
    }
}

}  // namespace testing_drive
