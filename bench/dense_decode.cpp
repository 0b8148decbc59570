// How long the painting thread spends making the dense drawings of the stock
// bitmaps (built-in "Geste"): each is decoded at the paint that first needs
// it, so the worst one and a screen's worth are what a first dense paint waits.
// Usage: dense_decode [ROUNDS]   (default 20)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

#include "platform/gfx/png_decoder.h"
#include "skin/builtin.h"

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  const auto list = skin::builtin("Geste");
  const auto all = skin::builtin("GesteRysunki");
  struct Figures {
    int drawings = 0;
    std::size_t bytes = 0, pixels = 0;
    double total = 0, worst = 0;
    std::string worstName;
  };
  std::map<std::string, Figures> byScale;
  std::istringstream text(std::string(list.begin(), list.end()));
  for (std::string line; std::getline(text, line);) {
    std::istringstream fields(line);
    std::string file, fingerprint, scale, offset, length;
    if (!std::getline(fields, file, '\t') || !std::getline(fields, fingerprint, '\t') ||
        !std::getline(fields, scale, '\t') || !std::getline(fields, offset, '\t') || !std::getline(fields, length))
      continue;
    const auto png = all.subspan(std::stoul(offset), std::stoul(length));
    Figures& f = byScale[scale];
    double best = 1e9;
    gfx::Size size;
    for (int r = 0; r < rounds; ++r) {
      const auto start = std::chrono::steady_clock::now();
      const gfx::Bitmap b = gfx::decodeBuiltinPng(png, file);
      best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      size = b.size();
    }
    ++f.drawings;
    f.bytes += png.size();
    f.pixels += static_cast<std::size_t>(size.width) * size.height;
    f.total += best;
    if (best > f.worst) f.worst = best, f.worstName = file;
  }
  for (const auto& [scale, f] : byScale)
    std::printf("%sx: %d drawings, %zu bytes, %.1f MB decoded; all %.1f ms, mean %.2f ms, worst %.2f ms (%s)\n",
                scale.c_str(), f.drawings, f.bytes, f.pixels * 4 / 1e6, f.total, f.total / f.drawings, f.worst,
                f.worstName.c_str());
  return 0;
}
