/*
 * Answers for Linux with constants: no notice is excused and no blur applied.
 */
#include "support/platform_facts.h"

namespace testing_platform {

bool isMissingDeviceNotice(std::string_view) { return false; }

int referenceBlur() { return 0; }

}  // namespace testing_platform
