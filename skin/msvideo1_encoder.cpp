#include "skin/msvideo1_encoder.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace skin {
namespace {

// 4 x 4 ordered dither, in sixteenths of a 5-bit step.
constexpr int kDither[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// How much an error weighs against the bytes that would remove it (squared
// 5-bit steps per byte).
constexpr int kErrorPerByte = 3;
// A block is kept while what the eye sees of it has not moved: per channel,
// the summed change of its 16 pixels at most 6 steps (under half a step in
// its mean colour) and of each 2 x 2 quarter's at most 3, no pixel off by
// more than 4. Compared pixel by pixel, the dither would flip somewhere in
// nearly every block of a slow fade and have it coded again each frame; a
// looser mean shows as rows of blocks a shade apart on the sky.
constexpr int kKeepBlock = 6;
constexpr int kKeepQuarter = 3;
constexpr int kKeepPixel = 4;

struct Rgb {
  int r = 0, g = 0, b = 0;
};

Rgb rgb(std::uint16_t c) { return {c >> 10 & 31, c >> 5 & 31, c & 31}; }
std::uint16_t pack(const Rgb& c) { return static_cast<std::uint16_t>(c.r << 10 | c.g << 5 | c.b); }

int distance(const Rgb& a, const Rgb& b) {
  const int r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b;
  // The eye follows green closest.
  return r * r + 2 * g * g + bl * bl;
}

// Two colours for a few pixels, by 2-means from the two farthest apart; the
// error, and which pixels take the first colour.
struct Pair {
  Rgb first, second;
  int error = 0;
  std::uint16_t firstOf = 0;  // bit i: pixel i takes `first`
};

Pair twoColours(const Rgb* px, int n) {
  int a = 0, b = 0, far = -1;
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (const int d = distance(px[i], px[j]); d > far) far = d, a = i, b = j;
  Pair p{px[a], px[b]};
  for (int round = 0; round < 4; ++round) {
    int sum[2][3] = {}, count[2] = {};
    p.error = 0, p.firstOf = 0;
    for (int i = 0; i < n; ++i) {
      const int da = distance(px[i], p.first), db = distance(px[i], p.second);
      const int k = da <= db ? 0 : 1;
      p.error += std::min(da, db);
      if (k == 0) p.firstOf |= static_cast<std::uint16_t>(1u << i);
      sum[k][0] += px[i].r, sum[k][1] += px[i].g, sum[k][2] += px[i].b, ++count[k];
    }
    if (round == 3) break;
    const auto mean = [&](int k, Rgb& into) {
      if (count[k] == 0) return;
      const int half = count[k] / 2;
      into = {(sum[k][0] + half) / count[k], (sum[k][1] + half) / count[k], (sum[k][2] + half) / count[k]};
    };
    mean(0, p.first);
    mean(1, p.second);
  }
  return p;
}

void put(std::vector<std::uint8_t>& out, std::uint16_t word) {
  out.push_back(static_cast<std::uint8_t>(word & 0xFF));
  out.push_back(static_cast<std::uint8_t>(word >> 8));
}

}  // namespace

std::vector<std::uint16_t> dither_to_15bit(const std::vector<std::uint32_t>& pixels, int width, int height) {
  std::vector<std::uint16_t> out(pixels.size());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * width + x;
      const int d = kDither[y & 3][x & 3];
      const auto five = [d](std::uint32_t c) { return std::min<std::uint32_t>((c * 31 * 16 + 255 * d) / (255 * 16), 31); };
      out[i] = static_cast<std::uint16_t>(five(pixels[i] >> 16 & 0xFF) << 10 | five(pixels[i] >> 8 & 0xFF) << 5 |
                                          five(pixels[i] & 0xFF));
    }
  return out;
}

MsVideo1Encoder::MsVideo1Encoder(int width, int height)
    : width_(width), height_(height), shown_(static_cast<std::size_t>(width) * height, 0) {
  if (width <= 0 || height <= 0 || width % 4 || height % 4)
    throw std::runtime_error("Microsoft Video 1 wants a width and height divisible by 4");
}

std::vector<std::uint8_t> MsVideo1Encoder::encode(const std::vector<std::uint16_t>& pixels, bool key) {
  std::vector<std::uint8_t> out;
  int kept = 0;
  const auto flushKept = [&] {
    for (; kept > 0; kept -= std::min(kept, 0x3FF)) put(out, static_cast<std::uint16_t>(0x8400 | std::min(kept, 0x3FF)));
  };
  const int across = width_ / 4, blocks = across * (height_ / 4);
  for (int block = 0; block < blocks; ++block) {
    // The block's pixels in the codec's order: bottom row first, left to right.
    const int left = block % across * 4, bottom = height_ - 1 - block / across * 4;
    const auto at = [&](int i) { return static_cast<std::size_t>(bottom - i / 4) * width_ + left + i % 4; };
    std::array<Rgb, 16> px;
    int drift[3] = {}, quarterDrift[4][3] = {}, worst = 0;
    for (int i = 0; i < 16; ++i) {
      px[i] = rgb(pixels[at(i)]);
      const Rgb was = rgb(shown_[at(i)]);
      const int change[3] = {px[i].r - was.r, px[i].g - was.g, px[i].b - was.b};
      const int q = i / 8 * 2 + i % 4 / 2;
      for (int c = 0; c < 3; ++c) {
        drift[c] += change[c];
        quarterDrift[q][c] += change[c];
        worst = std::max(worst, std::abs(change[c]));
      }
    }
    bool unchanged = worst <= kKeepPixel;
    for (int c = 0; c < 3; ++c) {
      unchanged = unchanged && std::abs(drift[c]) <= kKeepBlock;
      for (const auto& quarterOf : quarterDrift) unchanged = unchanged && std::abs(quarterOf[c]) <= kKeepQuarter;
    }
    if (!key && unchanged) {
      ++kept;
      continue;
    }
    flushKept();

    // One colour: the mean.
    int sum[3] = {};
    for (const Rgb& p : px) sum[0] += p.r, sum[1] += p.g, sum[2] += p.b;
    Rgb mean{(sum[0] + 8) / 16, (sum[1] + 8) / 16, (sum[2] + 8) / 16};
    // Red 1 in a one-colour code would read as "keep blocks".
    const bool oneAllowed = mean.r != 1;
    int oneError = 0;
    for (const Rgb& p : px) oneError += distance(p, mean);
    const Pair whole = twoColours(px.data(), 16);
    // Two colours per quarter: bottom left, bottom right, top left, top right.
    std::array<Pair, 4> quarter;
    int quarterError = 0;
    for (int q = 0; q < 4; ++q) {
      const int row0 = q / 2 * 2, col0 = q % 2 * 2;
      const Rgb four[4] = {px[row0 * 4 + col0], px[row0 * 4 + col0 + 1], px[(row0 + 1) * 4 + col0],
                           px[(row0 + 1) * 4 + col0 + 1]};
      quarter[q] = twoColours(four, 4);
      quarterError += quarter[q].error;
    }
    const int oneCost = oneAllowed ? oneError + 2 * kErrorPerByte : std::numeric_limits<int>::max();
    const int twoCost = whole.error + 6 * kErrorPerByte;
    const int eightCost = quarterError + 18 * kErrorPerByte;

    std::array<std::uint16_t, 16> shown{};
    if (oneCost <= twoCost && oneCost <= eightCost) {
      put(out, static_cast<std::uint16_t>(0x8000 | pack(mean)));
      shown.fill(pack(mean));
    } else if (twoCost <= eightCost) {
      // The top right pixel's bit must be 0, or the code would not read as two colours.
      Pair p = whole;
      if (p.firstOf & 0x8000) std::swap(p.first, p.second), p.firstOf = static_cast<std::uint16_t>(~p.firstOf);
      put(out, p.firstOf);
      put(out, pack(p.first));
      put(out, pack(p.second));
      for (int i = 0; i < 16; ++i) shown[i] = pack(p.firstOf >> i & 1 ? p.first : p.second);
    } else {
      std::uint16_t bits = 0;
      for (int q = 0; q < 4; ++q) {
        Pair& p = quarter[q];
        const int row0 = q / 2 * 2, col0 = q % 2 * 2;
        const int pixel[4] = {row0 * 4 + col0, row0 * 4 + col0 + 1, (row0 + 1) * 4 + col0, (row0 + 1) * 4 + col0 + 1};
        // As above: the top right pixel, the last of the last quarter, must read 0.
        if (q == 3 && (p.firstOf & 0x8)) std::swap(p.first, p.second), p.firstOf = static_cast<std::uint16_t>(~p.firstOf & 0xF);
        for (int k = 0; k < 4; ++k) {
          const bool first = p.firstOf >> k & 1;
          if (first) bits |= static_cast<std::uint16_t>(1u << pixel[k]);
          shown[pixel[k]] = pack(first ? p.first : p.second);
        }
      }
      put(out, bits);
      // The first colour's top bit marks the quarters' coding.
      put(out, static_cast<std::uint16_t>(0x8000 | pack(quarter[0].first)));
      put(out, pack(quarter[0].second));
      for (int q = 1; q < 4; ++q) {
        put(out, pack(quarter[q].first));
        put(out, pack(quarter[q].second));
      }
    }
    for (int i = 0; i < 16; ++i) shown_[at(i)] = shown[i];
  }
  flushKept();
  return out;
}

}  // namespace skin
