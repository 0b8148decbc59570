// Text through SDL_ttf with the metric-compatible Liberation faces.
#include "platform/gfx/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>

#include "platform/gfx/bitmap.h"
#include "platform/sys/cp1250.h"

namespace gfx {
namespace {

// Any name other than "Courier New" falls back to the sans family; bold "Courier New" gives
// "LiberationMono-Bold.ttf".
std::string fontFileName(const Font& f) {
  std::string family = f.name == "Courier New" ? "LiberationMono" : "LiberationSans";
  std::string style = f.bold && f.italic ? "BoldItalic" : f.bold ? "Bold" : f.italic ? "Italic" : "Regular";
  return family + "-" + style + ".ttf";
}

std::string readFontFile(const std::string& file) {
  static constexpr std::array<const char*, 3> dirs = {
      "/usr/share/fonts/truetype/liberation2/", "/usr/share/fonts/truetype/liberation/",
      "/usr/local/share/fonts/"};
  // The first directory with a readable, non-empty copy wins; an empty or failing file is passed
  // over like a missing one.
  for (const char* d : dirs) {
    std::ifstream in(std::string(d) + file, std::ios::binary);
    if (!in) continue;
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    if (!in.bad() && !bytes.empty()) return bytes;
  }
  throw std::runtime_error("The font " + file + " is not installed (package fonts-liberation).");
}

// A negative height is the em size in pixels; a positive one the whole cell,
// which for these faces is about 1.15 em.
int pointSize(const Font& f) {
  if (f.height < 0) return -f.height;
  // A cell of 15 gives 15 / 1.15 = 13.04, so 13. The floor of 1 covers a height of 0.
  return std::max(1, static_cast<int>(std::lround(f.height / 1.15)));
}

struct Closer {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

}  // namespace

struct Fonts::Faces {
  // SDL_ttf counts its users: each Fonts holds one reference.
  Faces() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("Text drawing unavailable: ") + TTF_GetError());
  }
  ~Faces() {
    // Fonts must be closed while SDL_ttf is still running; left to the members' own destruction,
    // they would be closed after TTF_Quit().
    open_.clear();
    TTF_Quit();
  }
  Faces(const Faces&) = delete;
  Faces& operator=(const Faces&) = delete;

  TTF_Font* open(const Font& font);
  const std::string& fileBytes(const std::string& fileName);

  // Font file name -> its bytes; the open fonts read from these, so they go last.
  std::map<std::string, std::string> files_;
  // Family, size, bold, italic and underline -> the open font. Colour is not in the key, since
  // draw() applies it to the pixels.
  std::map<std::tuple<std::string, int, bool, bool, bool>, std::unique_ptr<TTF_Font, Closer>> open_;
};

Fonts::Fonts() : faces_(std::make_unique<Faces>()) {}

Fonts::~Fonts() = default;

TTF_Font* Fonts::Faces::open(const Font& f) {
  // The key holds the resolved family and size, so "Arial" and "MS Sans Serif" share a font, as do
  // heights -13 and 15.
  auto key = std::make_tuple(f.name == "Courier New" ? std::string("mono") : std::string("sans"), pointSize(f), f.bold,
                             f.italic, f.underline);
  auto it = open_.find(key);
  if (it != open_.end()) return it->second.get();
  const std::string& bytes = fileBytes(fontFileName(f));
  // SDL reads from `bytes` without copying them, so they must outlive the font; the 1 makes the
  // font close the stream.
  TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, pointSize(f));
  if (!font) throw std::runtime_error(std::string("Cannot open a font: ") + TTF_GetError());
  // Bold and italic come from the font file itself; only the underline is added by SDL_ttf.
  TTF_SetFontStyle(font, f.underline ? TTF_STYLE_UNDERLINE : TTF_STYLE_NORMAL);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  open_.emplace(key, std::unique_ptr<TTF_Font, Closer>(font));
  // The cache keeps ownership: callers must not close the font.
  return font;
}

const std::string& Fonts::Faces::fileBytes(const std::string& fileName) {
  auto it = files_.find(fileName);
  // A map's entries stay put when others are added, so the returned reference and the fonts
  // reading from it remain valid. If reading throws, nothing is stored.
  if (it == files_.end()) it = files_.emplace(fileName, readFontFile(fileName)).first;
  return it->second;
}

Size Fonts::measure(const std::string& text, const Font& font) {
  TTF_Font* f = faces_->open(font);
  // Empty text keeps a width of 0 but still has the height of a line.
  int w = 0, h = TTF_FontHeight(f);
  if (!text.empty()) TTF_SizeUTF8(f, sys::cp1250::toUtf8(text).c_str(), &w, &h);
  return {w, h};
}

void Fonts::draw(Bitmap& target, const Rect& clip, Point at, const std::string& text, const Font& font) {
  if (text.empty()) return;
  TTF_Font* f = faces_->open(font);
  // Rendered in white because only the alpha is used below; the font's colour is mixed in there.
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, sys::cp1250::toUtf8(text).c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) return;
  // The loop relies on this layout: 32-bit pixels with alpha in the top byte.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (!argb) return;
  // Limiting the area to the clip, the bitmap and the text keeps both row indexes in range. With
  // at.x = -3 the area starts at 0 or later, so reading starts at src[3] or later.
  Rect area = clip.intersect(Rect{0, 0, target.width(), target.height()}).intersect(Rect{at.x, at.y, argb->w, argb->h});
  const std::uint32_t cr = font.color.r(), cg = font.color.g(), cb = font.color.b();
  for (int y = area.top; y < area.bottom(); ++y) {
    // The pitch counts bytes, so the row is found through a byte pointer before the cast.
    auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                       (y - at.y) * argb->pitch);
    auto* dst = target.row(y);
    for (int x = area.left; x < area.right(); ++x) {
      std::uint32_t a = src[x - at.x] >> 24;
      if (a == 0) continue;
      std::uint32_t d = dst[x];
      // Weighted by alpha: colour 200 over 100 with a = 51 gives (200 * 51 + 100 * 204) / 255 =
      // 120.
      std::uint32_t r = (cr * a + ((d >> 16) & 255) * (255 - a)) / 255;
      std::uint32_t g = (cg * a + ((d >> 8) & 255) * (255 - a)) / 255;
      std::uint32_t b = (cb * a + (d & 255) * (255 - a)) / 255;
      dst[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
    }
  }
  SDL_FreeSurface(argb);
}

}  // namespace gfx
