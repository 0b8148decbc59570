/*
 * Walks the RIFF chunks from offset 12 until the first LIST of type hdrl has been read, and
 * returns the largest duration found in it. That list's avih chunk gives one candidate and the
 * strh chunks in its strl lists give others, all competing in `longest`. A chunk that runs past
 * its container ends the walk with no result, even if a length had already been found.
 */
#include "platform/media/avi_length.h"

#include <algorithm>
#include <cstdint>

namespace media {
namespace {

// The caller must have checked that four bytes exist at `at`. The cast to unsigned char keeps
// bytes above 0x7F from being sign-extended into the higher bits.
std::uint32_t little32(std::string_view s, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
  return v;
}

// Chunks inside [begin, end): a four-character id, a little-endian size, the
// data padded to an even length. Calls `visit(id, data)` for each whole one.
template <typename Visit>
bool eachChunk(std::string_view s, std::size_t begin, std::size_t end, Visit visit) {
  std::size_t at = begin;
  while (at + 8 <= end) {
    const std::string_view id = s.substr(at, 4);
    const std::uint64_t size = little32(s, at + 4);
    if (at + 8 + size > end) return false;
    if (!visit(id, s.substr(at + 8, static_cast<std::size_t>(size)))) return false;
    // The pad byte is not counted in the size: a chunk of 5 bytes moves `at` on by 8 + 6 = 14.
    at += 8 + static_cast<std::size_t>(size + (size & 1));
  }
  return true;
}

}  // namespace

std::optional<Millis> aviLength(std::string_view head) {
  if (head.size() < 12 || head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "AVI ") return std::nullopt;
  Millis longest = 0;
  bool sawHeader = false;
  const auto stream = [&](std::string_view list) {
    return eachChunk(list, 4, list.size(), [&](std::string_view id, std::string_view data) {
      if (id != "strh" || data.size() < 36) return true;
      const std::uint64_t scale = little32(data, 20), rate = little32(data, 24);
      const std::uint64_t start = little32(data, 28), length = little32(data, 32);
      // One unit lasts scale / rate seconds, and the start delay counts too: scale 1, rate 25,
      // start 0 and length 250 give 10000 ms.
      if (rate > 0) longest = std::max<Millis>(longest, static_cast<Millis>((start + length) * scale * 1000 / rate));
      return true;
    });
  };
  // Only the header list is read; the movie data after it may lie beyond `head`.
  const auto headerList = [&](std::string_view id, std::string_view data) {
    if (id != "LIST" || data.size() < 4 || data.substr(0, 4) != "hdrl") return true;
    sawHeader = true;
    return eachChunk(data, 4, data.size(), [&](std::string_view inner, std::string_view body) {
      if (inner == "avih" && body.size() >= 20) {
        const std::uint64_t microsPerFrame = little32(body, 0), frames = little32(body, 16);
        longest = std::max<Millis>(longest, static_cast<Millis>(microsPerFrame * frames / 1000));
      } else if (inner == "LIST" && body.size() >= 4 && body.substr(0, 4) == "strl") {
        return stream(body);
      }
      return true;
    });
  };
  std::size_t at = 12;
  while (!sawHeader && at + 8 <= head.size()) {
    const std::uint64_t size = little32(head, at + 4);
    // The header list must lie whole inside `head`; one that is cut off gives no length.
    if (at + 8 + size > head.size()) return std::nullopt;
    if (!headerList(head.substr(at, 4), head.substr(at + 8, static_cast<std::size_t>(size)))) return std::nullopt;
    at += 8 + static_cast<std::size_t>(size + (size & 1));
  }
  if (!sawHeader || longest <= 0) return std::nullopt;
  return longest;
}

}  // namespace media
