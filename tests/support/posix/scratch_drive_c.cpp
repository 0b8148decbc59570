/*
 * Does nothing on Linux: both members are defaulted and before_ stays empty.
 */
#include "support/scratch_drive_c.h"

namespace testing_drive {

ScratchDriveC::ScratchDriveC() = default;
ScratchDriveC::~ScratchDriveC() = default;

}  // namespace testing_drive
