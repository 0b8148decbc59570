// Text through GDI with the faces the screens name ("MS Sans Serif",
// "Arial", "Courier New"). GDI paints white on black into a small DIB whose
// grey levels then blend the font's colour into the target, as on Linux.
#include "platform/gfx/fonts.h"

#include <windows.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/sys/cp1250.h"

namespace gfx {
namespace {

std::wstring wide(const std::string& cp1250) {
  std::wstring out;
  for (char c : cp1250)
    if (const char32_t u = sys::cp1250::toUnicode(static_cast<unsigned char>(c))) out.push_back(static_cast<wchar_t>(u));
  return out;
}

// What the face is, for a system that lacks it and picks another: Wine, or a
// Windows without the old faces, must still give "Courier New" a fixed pitch,
// so a column of digits keeps its width.
DWORD pitchAndFamily(const std::string& face) {
  if (face == "Courier New") return FIXED_PITCH | FF_MODERN;
  if (face == "Arial" || face == "MS Sans Serif") return VARIABLE_PITCH | FF_SWISS;
  return DEFAULT_PITCH | FF_DONTCARE;
}

// The place of each letter as the font measures it: advances[i] is the width
// of letter i, and the letters are drawn at exactly these places. Left to
// itself, TextOutW may space them otherwise than the measure says (Wine does,
// for the faces it stands in), and a caret or a selection placed by the
// measure would miss the letters drawn.
struct TextLayout {
  std::wstring letters;
  std::vector<INT> advances;
  Size size;
};

}  // namespace

struct Fonts::Faces {
  HDC dc = CreateCompatibleDC(nullptr);
  std::map<std::tuple<std::string, int, bool, bool, bool>, HFONT> open;

  Faces() {
    if (!dc) throw std::runtime_error("Text drawing unavailable: no device context.");
  }
  ~Faces() {
    for (auto& [key, font] : open) DeleteObject(font);
    DeleteDC(dc);
  }
  Faces(const Faces&) = delete;
  Faces& operator=(const Faces&) = delete;

  // Selects the font into the context; its height has GDI's own meaning.
  void select(const Font& f) {
    const auto key = std::make_tuple(f.name, f.height, f.bold, f.italic, f.underline);
    auto it = open.find(key);
    if (it == open.end()) {
      const std::wstring face = wide(f.name);
      HFONT font = CreateFontW(f.height, 0, 0, 0, f.bold ? FW_BOLD : FW_NORMAL, f.italic, f.underline, FALSE,
                               EASTEUROPE_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                               pitchAndFamily(f.name), face.c_str());
      if (!font) throw std::runtime_error("Cannot open the font " + sys::cp1250::toUtf8(f.name) + ".");
      it = open.emplace(key, font).first;
    }
    SelectObject(dc, it->second);
  }

  TextLayout layout(const std::string& text, const Font& f) {
    select(f);
    TextLayout out{wide(text), {}, {}};
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    out.size = {0, metrics.tmHeight};
    if (out.letters.empty()) return out;
    std::vector<INT> ends(out.letters.size());
    SIZE size{};
    GetTextExtentExPointW(dc, out.letters.c_str(), static_cast<int>(out.letters.size()), 0, nullptr, ends.data(),
                          &size);
    out.advances.resize(ends.size());
    for (std::size_t i = 0; i < ends.size(); ++i) out.advances[i] = ends[i] - (i == 0 ? 0 : ends[i - 1]);
    out.size = {ends.back(), size.cy};
    return out;
  }
};

Fonts::Fonts() : faces_(std::make_unique<Faces>()) {}

Fonts::~Fonts() = default;

Size Fonts::measure(const std::string& text, const Font& font) { return faces_->layout(text, font).size; }

void Fonts::draw(Bitmap& target, const Rect& clip, Point at, const std::string& text, const Font& font) {
  if (text.empty()) return;
  const TextLayout letters = faces_->layout(text, font);
  const Size size = letters.size;
  // Italic letters may lean past their advance; a little room on the right.
  const int width = size.width + size.height / 2 + 2, height = size.height;
  const Rect area = clip.intersect(Rect{0, 0, target.width(), target.height()}).intersect(Rect{at.x, at.y, width, height});
  if (area.empty()) return;

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(faces_->dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!dib) return;
  HGDIOBJ old = SelectObject(faces_->dc, dib);
  std::fill_n(static_cast<std::uint32_t*>(bits), static_cast<std::size_t>(width) * height, 0u);
  SetBkMode(faces_->dc, TRANSPARENT);
  SetTextColor(faces_->dc, RGB(255, 255, 255));
  ExtTextOutW(faces_->dc, 0, 0, 0, nullptr, letters.letters.c_str(), static_cast<UINT>(letters.letters.size()),
              letters.advances.data());
  GdiFlush();

  const std::uint32_t cr = font.color.r(), cg = font.color.g(), cb = font.color.b();
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  for (int y = area.top; y < area.bottom(); ++y) {
    const std::uint32_t* src = pixels + static_cast<std::size_t>(y - at.y) * width;
    std::uint32_t* dst = target.row(y);
    for (int x = area.left; x < area.right(); ++x) {
      const std::uint32_t p = src[x - at.x];
      // The strongest channel: subpixel rendering, if the system applies it, counts as grey.
      const std::uint32_t a = std::max({(p >> 16) & 255u, (p >> 8) & 255u, p & 255u});
      if (a == 0) continue;
      const std::uint32_t d = dst[x];
      const std::uint32_t r = (cr * a + ((d >> 16) & 255) * (255 - a)) / 255;
      const std::uint32_t g = (cg * a + ((d >> 8) & 255) * (255 - a)) / 255;
      const std::uint32_t b = (cb * a + (d & 255) * (255 - a)) / 255;
      dst[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
    }
  }
  SelectObject(faces_->dc, old);
  DeleteObject(dib);
}

}  // namespace gfx
