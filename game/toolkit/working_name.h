#pragma once
#include <string>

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

}  // namespace toolkit
