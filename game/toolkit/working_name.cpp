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

WorkingName::WorkingName(WorkingName&& other) noexcept
    : stored_(std::move(other.stored_)), working_(std::move(other.working_)), owns_(std::exchange(other.owns_, false)) {}

}  // namespace toolkit
