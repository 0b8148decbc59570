#include "skin/ico_writer.h"

#include <stdexcept>

namespace skin {
namespace {

void put16(std::vector<std::uint8_t>& out, unsigned v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

// A bitmap entry: the header of a device-independent bitmap whose height counts
// the colour rows and the mask rows, the colour rows bottom up in BGRA, then the
// one-bit mask (set where fully transparent, for programs that ignore alpha).
std::vector<std::uint8_t> bitmap_entry(const IconPicture& p) {
  if (p.argb.size() != static_cast<std::size_t>(p.size) * p.size)
    throw std::invalid_argument("icon picture of the wrong length");
  std::vector<std::uint8_t> out;
  const std::uint32_t mask_stride = (p.size + 31) / 32 * 4;
  put32(out, 40);
  put32(out, p.size);
  put32(out, p.size * 2);
  put16(out, 1);   // planes
  put16(out, 32);  // bits per pixel
  put32(out, 0);   // no compression
  put32(out, p.size * p.size * 4 + mask_stride * p.size);
  for (int i = 0; i < 4; ++i) put32(out, 0);  // resolution and palette: unused
  for (int y = p.size - 1; y >= 0; --y)
    for (int x = 0; x < p.size; ++x) put32(out, p.argb[static_cast<std::size_t>(y) * p.size + x]);
  for (int y = p.size - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(mask_stride, 0);
    for (int x = 0; x < p.size; ++x)
      if ((p.argb[static_cast<std::size_t>(y) * p.size + x] >> 24) == 0) row[x / 8] |= 0x80 >> (x % 8);
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace

std::vector<std::uint8_t> ico_file(const std::vector<IconPicture>& pictures) {
  std::vector<std::vector<std::uint8_t>> entries;
  for (const IconPicture& p : pictures) {
    if (p.size < 1 || p.size > 256) throw std::invalid_argument("icon size out of range");
    entries.push_back(p.png.empty() ? bitmap_entry(p) : p.png);
  }
  std::vector<std::uint8_t> out;
  put16(out, 0);
  put16(out, 1);  // an icon, not a cursor
  put16(out, static_cast<unsigned>(pictures.size()));
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(pictures.size());
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const int size = pictures[i].size;
    out.push_back(static_cast<std::uint8_t>(size == 256 ? 0 : size));  // 0 stands for 256
    out.push_back(static_cast<std::uint8_t>(size == 256 ? 0 : size));
    out.push_back(0);  // no palette
    out.push_back(0);
    put16(out, 1);   // planes
    put16(out, 32);  // bits per pixel
    put32(out, static_cast<std::uint32_t>(entries[i].size()));
    put32(out, offset);
    offset += static_cast<std::uint32_t>(entries[i].size());
  }
  for (const auto& e : entries) out.insert(out.end(), e.begin(), e.end());
  return out;
}

}  // namespace skin
