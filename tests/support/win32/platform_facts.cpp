/*
 * Recognises the excused notice by a phrase found anywhere in it, and asks for a blur of 3.
 */
#include "support/platform_facts.h"

namespace testing_platform {

bool isMissingDeviceNotice(std::string_view message) {
  return message.find("no MIDI device can be opened") != std::string_view::npos;
}

int referenceBlur() { return 3; }

}  // namespace testing_platform
