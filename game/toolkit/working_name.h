#pragma once
#include <string>
#include <string_view>

namespace toolkit {

// Skin files are kept under disguised names; a file goes under its working name
// only for as long as it is read. Renames that fail (a file missing or already
// renamed) are ignored: the read that follows decides.
class WorkingName {
 public:
  WorkingName(std::string stored, std::string working);
  // Puts the file back under its stored name, also when reading it failed.
  ~WorkingName();
  WorkingName(WorkingName&& other) noexcept;
  WorkingName(const WorkingName&) = delete;
  WorkingName& operator=(const WorkingName&) = delete;
  WorkingName& operator=(WorkingName&&) = delete;

 private:
  std::string stored_, working_;
  bool owns_ = true;  // false once moved from
};

// The stored name of a skin file read under `working`: "<x>.bmp" is kept as
// "<x>.dje", "<x>.jpg" as "<x>.djs".
std::string storedName(std::string_view working);

// A game stopped while a screen read one of its own pictures left that file
// under its working name, where the screen never looks for it at start and the
// uninstaller does not know it: each such screen puts its files back when it is
// made. Nothing happens when the file is not there or its stored name is taken.
void restoreStoredName(std::string_view working);

}  // namespace toolkit
