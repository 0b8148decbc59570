/*
 * Gives a file its working name for the life of an object and puts the stored name back at the
 * end, or derives that name from the extension when no such object is left.
 */
#include "game/toolkit/working_name.h"

#include <utility>

#include "platform/sys/files.h"

namespace toolkit {

WorkingName::WorkingName(std::string stored, std::string working)
    : stored_(std::move(stored)), working_(std::move(working)) {
  sys::renameFile(stored_, working_);
}

WorkingName::~WorkingName() {
  if (owns_) sys::renameFile(working_, stored_);
}

// Taking owns_ from the source leaves one object to rename the file back; otherwise the source's
// destructor would do it too early.
WorkingName::WorkingName(WorkingName&& other) noexcept
    : stored_(std::move(other.stored_)), working_(std::move(other.working_)), owns_(std::exchange(other.owns_, false)) {}

std::string storedName(std::string_view working) {
  std::string stored(working);
  // "a.bmp" becomes "a.dje"; the match is case-sensitive, and a name with neither ending comes
  // back unchanged.
  if (stored.ends_with(".bmp")) stored.replace(stored.size() - 4, 4, ".dje");
  if (stored.ends_with(".jpg")) stored.replace(stored.size() - 4, 4, ".djs");
  return stored;
}

void restoreStoredName(std::string_view working) { sys::renameFile(working, storedName(working)); }

}  // namespace toolkit
