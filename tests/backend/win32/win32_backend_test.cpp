// The Windows backend's parts that need no display: the key colour's region,
// the key codes, the UTF-16 edge, and the message wait's deadline and wake-up.
// Its windows are driven under Xvfb by tests/windows/wine_*.sh.
#include <windows.h>

#include <gtest/gtest.h>

#include <thread>

#include "platform/backend/keys.h"
#include "platform/backend/win32/key_codes.h"
#include "platform/backend/win32/key_region.h"
#include "platform/backend/win32/utf16.h"
#include "platform/backend/win32/win32_backend.h"

namespace {

using backend::win32::keyedRegion;

constexpr gfx::Color kKey{255, 0, 255};

// Owns a region and deletes it even when an assertion ends the test early. A copy would delete the
// same handle twice.
struct Region {
  HRGN h;
  ~Region() {
    if (h) DeleteObject(h);
  }
};

TEST(KeyedRegion, KeyColouredPixelsAreHolesAndAPictureWithoutThemNeedsNoShape) {
  gfx::Bitmap plain(8, 4, gfx::colors::white);
  EXPECT_EQ(keyedRegion(plain, kKey.rgb), nullptr);

  gfx::Bitmap holed(8, 4, gfx::colors::white);
  holed.setPixel(0, 0, kKey);  // a corner
  holed.setPixel(3, 2, kKey);  // inside a row: the row splits in two runs
  // The last pixel of the last row, where a run must end at x = 6 and not reach the edge.
  holed.setPixel(7, 3, kKey);
  const Region r{keyedRegion(holed, kKey.rgb)};
  ASSERT_NE(r.h, nullptr);
  // Checks each pixel both ways, in the region exactly when it is not of the key colour. As the
  // right and bottom edges of a GDI rectangle lie outside it, a run one pixel short or long shows
  // up here.
  for (int y = 0; y < holed.height(); ++y)
    for (int x = 0; x < holed.width(); ++x)
      EXPECT_EQ(PtInRegion(r.h, x, y) != 0, holed.pixel(x, y) != kKey) << x << "," << y;

  gfx::Bitmap allKey(3, 3, kKey);
  const Region none{keyedRegion(allKey, kKey.rgb)};
  ASSERT_NE(none.h, nullptr) << "a picture all of the key colour is an empty shape, not no shape";
  RECT box;
  // The two results must stay apart: to SetWindowRgn a null region means no shape, which would
  // show the whole window, while an empty one shows nothing.
  EXPECT_EQ(GetRgnBox(none.h, &box), NULLREGION);
}

TEST(VirtualKeys, WindowsCodesAreOursAndUnknownKeysAreDropped) {
  namespace key = backend::key;
  // The left and right variants of a modifier become one key, and 0 stands for a key that is
  // dropped.
  const struct {
    unsigned long long vk;
    int expected;
  } cases[] = {
      {'A', 'A'},          {'Z', 'Z'},          {'0', '0'},           {VK_F1, key::F1},
      {VK_F12, key::F12},  {VK_RETURN, key::Enter}, {VK_ESCAPE, key::Escape}, {VK_BACK, key::Backspace},
      {VK_PRIOR, key::PageUp}, {VK_NEXT, key::PageDown}, {VK_LSHIFT, key::Shift}, {VK_RCONTROL, key::Control},
      {VK_RMENU, key::Alt}, {VK_NUMPAD1, 0},     {VK_LWIN, 0},         {VK_OEM_PLUS, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(backend::win32::virtualKey(c.vk), c.expected) << c.vk;
}

TEST(Utf16, PolishTextAndCharactersBeyondTheBasicPlaneSurviveTheRoundTrip) {
  // The third text is one character of four UTF-8 bytes, which takes a surrogate pair in UTF-16.
  // The empty text must come back empty.
  for (const char* text : {"Zażółć gęślą jaźń", "ĄĆĘŁŃÓŚŹŻ", "\xF0\x9F\x98\x80", ""}) {
    const std::wstring wide = backend::win32::wideFromUtf8(text);
    EXPECT_EQ(backend::win32::utf8FromWide(wide), text);
  }
  // A round trip alone would also pass if both directions were wrong in the same way, so one
  // result is compared with a known code unit.
  EXPECT_EQ(backend::win32::wideFromUtf8("ż"), std::wstring(1, L'\u017C'));
}

TEST(Win32Backend, WaitEndsAtItsDeadlineAndAtAWakeUpFromAnotherThread) {
  auto b = backend::createWin32Backend();
  const backend::Millis start = b->now();
  // The deadline is a time on the backend's own clock, not a duration. Reaching it gives no event.
  EXPECT_FALSE(b->waitEvent(start + 30).has_value());
  EXPECT_GE(b->now(), start + 30);

  // Without a deadline only the wake-up can end the wait, whether it comes
  // before the wait begins or while it sleeps.
  std::thread waker([&] { b->wake(); });
  // A wake-up gives no event either. One that came early and was forgotten would leave this call
  // waiting for good.
  EXPECT_FALSE(b->waitEvent(std::nullopt).has_value());
  waker.join();
}

TEST(Win32Backend, TheSessionsEndIsAQuitEvent) {
  auto b = backend::createWin32Backend();
  // WM_QUIT goes to the queue of the calling thread, so the wait must run on this same thread.
  PostQuitMessage(0);
  const auto e = b->waitEvent(b->now() + 5000);
  ASSERT_TRUE(e.has_value());
  EXPECT_EQ(e->type, backend::EventType::Quit);
}

TEST(Win32Backend, AWindowMovedToAScreenOfAnotherDensityGoesWhereWindowsSuggestsAndIsTold) {
  auto b = backend::createWin32Backend();
  auto w = b->createWindow({"density", {100, 100, 200, 150}, backend::WindowStyle::Borderless});
  w->show();
  HWND hwnd = FindWindowW(nullptr, L"density");
  ASSERT_NE(hwnd, nullptr);
  RECT suggested{300, 200, 700, 500};
  // Sent to a window of the same thread, the message is handled before the call returns, so the
  // pointer to the local rectangle stays valid. The low and high words of the first parameter both
  // carry the density.
  SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
  std::optional<backend::Event> told;
  // Showing and moving the window may queue other events, so all are drained until 100 ms pass
  // without one, and the last density event is kept.
  for (auto e = b->waitEvent(b->now() + 2000); e; e = b->waitEvent(b->now() + 100))
    if (e->type == backend::EventType::DensityChanged) told = e;
  ASSERT_TRUE(told.has_value());
  EXPECT_EQ(told->x, 192);
  EXPECT_EQ(told->window, w->id());
  EXPECT_EQ(w->bounds().left, 300);
  EXPECT_EQ(w->bounds().top, 200);
}

}  // namespace
