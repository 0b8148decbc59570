#include "platform/sys/cp1250.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

// The table agrees with the system's own code page 1250, byte for byte.
TEST(Cp1250, EveryByteAgreesWithWindows) {
  for (int b = 1; b < 256; ++b) {
    const char in = static_cast<char>(b);
    wchar_t out[2] = {};
    const int n = MultiByteToWideChar(1250, MB_ERR_INVALID_CHARS, &in, 1, out, 2);
    const char32_t ours = sys::cp1250::toUnicode(static_cast<unsigned char>(b));
    // The code page's holes come back as errors or as the control character
    // of the same number; we have no character there.
    if (ours == 0)
      EXPECT_TRUE(n != 1 || static_cast<int>(out[0]) == b) << "byte " << b << " is a hole of the code page";
    else
      EXPECT_EQ(n == 1 ? static_cast<char32_t>(out[0]) : 0u, ours) << "byte " << b;
  }
}

}  // namespace
