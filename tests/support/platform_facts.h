#pragma once
// What the machine the tests run on lacks or draws differently on each
// platform, for the few tests that meet it.
#include <string_view>

namespace testing_platform {

// True for a message about sound hardware the test machine does not have:
// none on Linux, where SDL's dummy driver plays and synthesises everything;
// on Windows under Wine the MIDI synthesizer (Wine here has none), so the
// music's one "no MIDI device" notice.
bool isMissingDeviceNotice(std::string_view message);

// How many pixels renders are blurred by before they are compared with
// reference pictures drawn on Linux: 0 on Linux; on Windows GDI shapes the
// letters of the same fonts differently, which the blur hides while a text
// or a control that moved still shows.
int referenceBlur();

}  // namespace testing_platform
