/*
 * Ignoring SIGXFSZ holds for the whole process, threads started later included.
 */
#include "platform/sys/size_limit_signal.h"

#include <csignal>

namespace sys {

void failWritesPastFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace sys
