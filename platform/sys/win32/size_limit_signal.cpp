#include "platform/sys/size_limit_signal.h"

namespace sys {

// Windows fails such a write with ERROR_FILE_TOO_LARGE or a full disk; no signal.
void failWritesPastFileSizeLimit() {}

}  // namespace sys
