/*
 * Checks the playing time that aviLength reads from the start of an AVI file. Small helpers nest
 * byte strings from the inside out, header chunks into a hdrl list and that into a RIFF body, so
 * that size fields are computed from finished content. A table feeds such files, some cut short or
 * altered, to one parameterised test. A separate test reads a real file from the distribution
 * folder.
 */
#include "platform/media/avi_length.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "media/media_files.h"

namespace {

using media::aviLength;
using media::Millis;
using testing_media::putLittle;

// The size field holds the unpadded length, while the data is filled to an even count: three bytes
// of data store 3 but take up four.
std::string chunk(const std::string& id, const std::string& data) {
  std::string c = id;
  putLittle(c, static_cast<std::uint32_t>(data.size()), 4);
  c += data;
  if (data.size() % 2) c += '\0';
  return c;
}
std::string list(const std::string& kind, const std::string& body) { return chunk("LIST", kind + body); }

// Only the frame time at offset 0 and the frame count at offset 16 carry values. 40000
// microseconds times 200 frames gives the 8000 ms expected below.
std::string avih(std::uint32_t microsPerFrame, std::uint32_t frames) {
  std::string d;
  putLittle(d, microsPerFrame, 4);
  for (int i = 0; i < 3; ++i) putLittle(d, 0, 4);
  putLittle(d, frames, 4);
  while (d.size() < 56) d += '\0';
  return chunk("avih", d);
}

// Rate over scale gives units per second, and the start counts towards the end: start 20 plus
// length 30 at 10 a second makes 5000 ms.
std::string strh(const std::string& type, std::uint32_t scale, std::uint32_t rate, std::uint32_t start,
                 std::uint32_t length) {
  std::string d = type + "    ";
  while (d.size() < 20) d += '\0';
  putLittle(d, scale, 4);
  putLittle(d, rate, 4);
  putLittle(d, start, 4);
  putLittle(d, length, 4);
  while (d.size() < 56) d += '\0';
  return list("strl", chunk("strh", d));
}

std::string avi(const std::string& headers, const std::string& movie = chunk("JUNK", "xx")) {
  const std::string body = "AVI " + list("hdrl", headers) + movie;
  std::string riff = "RIFF";
  putLittle(riff, static_cast<std::uint32_t>(body.size()), 4);
  return riff + body;
}

struct LengthCase {
  const char* name;
  std::string head;
  std::optional<Millis> length;
};

class AviLengthTest : public testing::TestWithParam<LengthCase> {};

TEST_P(AviLengthTest, ComesFromTheHeaders) { EXPECT_EQ(aviLength(GetParam().head), GetParam().length); }

INSTANTIATE_TEST_SUITE_P(
    Files, AviLengthTest,
    testing::Values(
        LengthCase{"FramesTimesFrameTime", avi(avih(40000, 200)), 8000},
        // 25 pictures a second for 100 pictures; the sound, 44100 Hz blocks, runs 5 s.
        LengthCase{"LongestStream", avi(avih(40000, 100) + strh("vids", 1, 25, 0, 100) + strh("auds", 1, 44100, 0, 220500)),
                   5000},
        LengthCase{"StreamStartingLate", avi(avih(0, 0) + strh("vids", 1, 10, 20, 30)), 5000},
        LengthCase{"MovieDataBeyondTheHead", avi(avih(40000, 50)).substr(0, avi(avih(40000, 50)).size() - 4), 2000},
        LengthCase{"NoLength", avi(avih(40000, 0)), std::nullopt},
        LengthCase{"ZeroRateStreamIgnored", avi(avih(40000, 25) + strh("vids", 1, 0, 0, 99)), 1000},
        LengthCase{"NotRiff", "RIFX" + avi(avih(40000, 200)).substr(4), std::nullopt},
        LengthCase{"WaveNotAvi", "RIFF\x24\0\0\0WAVEfmt ", std::nullopt},
        LengthCase{"TruncatedHeader", avi(avih(40000, 200)).substr(0, 40), std::nullopt},
        LengthCase{"Empty", "", std::nullopt}),
    [](const auto& info) { return info.param.name; });

// The game's own intro: its headers tell what reading it whole gives.
TEST(AviLength, OfTheIntroMatchesItsHeaders) {
  std::ifstream in(std::filesystem::path(TRVL_DIST_DIR) / "DATA" / "intro.avi", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  // Only the first kAviHeadBytes go in, so the length must come out without the rest of a longer
  // file.
  EXPECT_EQ(aviLength(bytes.substr(0, media::kAviHeadBytes)), 8000);
}

}  // namespace
