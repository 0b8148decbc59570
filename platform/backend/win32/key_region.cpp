#include "platform/backend/win32/key_region.h"

#include <cstring>
#include <vector>

namespace backend::win32 {

HRGN keyedRegion(const gfx::Bitmap& pixels, std::uint32_t key) {
  const std::uint32_t k = 0xFF000000u | key;
  std::vector<RECT> runs;
  bool holes = false;
  for (int y = 0; y < pixels.height(); ++y) {
    const std::uint32_t* row = pixels.row(y);
    int x = 0;
    while (x < pixels.width()) {
      while (x < pixels.width() && row[x] == k) ++x, holes = true;
      const int start = x;
      while (x < pixels.width() && row[x] != k) ++x;
      if (x > start) runs.push_back(RECT{start, y, x, y + 1});
    }
  }
  if (!holes) return nullptr;
  // One region from all runs at once: combining them one by one is quadratic.
  std::vector<std::byte> data(sizeof(RGNDATAHEADER) + runs.size() * sizeof(RECT));
  RGNDATAHEADER header{};
  header.dwSize = sizeof(RGNDATAHEADER);
  header.iType = RDH_RECTANGLES;
  header.nCount = static_cast<DWORD>(runs.size());
  header.nRgnSize = static_cast<DWORD>(runs.size() * sizeof(RECT));
  header.rcBound = RECT{0, 0, pixels.width(), pixels.height()};
  std::memcpy(data.data(), &header, sizeof header);
  if (!runs.empty()) std::memcpy(data.data() + sizeof header, runs.data(), runs.size() * sizeof(RECT));
  HRGN region = ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), reinterpret_cast<const RGNDATA*>(data.data()));
  // An all-key picture leaves no pixel: an empty region, not "no shape".
  return region ? region : CreateRectRgn(0, 0, 0, 0);
}

}  // namespace backend::win32
