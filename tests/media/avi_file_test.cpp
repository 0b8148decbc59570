/*
 * Builds small AVI files in memory and checks what the reader makes of them: the length, the
 * chunks, the key pictures, or the reason for refusing the file. The string helpers nest as the
 * format does, with chunks inside lists and lists inside the outer RIFF, each computing its size
 * from the finished body, so a file is put together from the inside out. Two parameterised suites
 * hold the accepted layouts and the broken files, and the last test reads a real film from the
 * build's output.
 */
#include "platform/media/avi_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "media/media_files.h"
#include "platform/media/device_error.h"

namespace {

using namespace std::string_literals;

using media::AviChunk;
using media::AviFile;
using media::Millis;
using testing_media::putLittle;

// The stored size leaves out the padding byte that keeps the next chunk on an even offset: "JUNK"
// with "x" stores 1 but takes 10 bytes.
std::string chunk(const std::string& id, const std::string& data) {
  std::string c = id;
  putLittle(c, static_cast<std::uint32_t>(data.size()), 4);
  c += data;
  if (data.size() % 2) c += '\0';
  return c;
}
// The kind is part of the list's data, so its four bytes count in the size.
std::string list(const std::string& kind, const std::string& body) { return chunk("LIST", kind + body); }

// Only the first field, the microseconds per frame, is filled in: 40000 means 25 frames a second.
// The rest of the 56 bytes stays zero.
std::string avih(std::uint32_t microsPerFrame) {
  std::string d;
  putLittle(d, microsPerFrame, 4);
  while (d.size() < 56) d += '\0';
  return chunk("avih", d);
}

// The rate is `rate / scale` units a second, placed at bytes 20 and 24 after the type, a blank
// handler and zeros. With 1 and 25 a picture lasts 40 ms; 0 and 0 leave the stream without a rate.
std::string strh(const std::string& type, std::uint32_t scale, std::uint32_t rate) {
  std::string d = type + "    ";
  while (d.size() < 20) d += '\0';
  putLittle(d, scale, 4);
  putLittle(d, rate, 4);
  while (d.size() < 56) d += '\0';
  return chunk("strh", d);
}

// The format is a 40-byte bitmap header with one plane and 16 bits per pixel, which puts the codec
// at byte 16.
std::string video(std::uint32_t scale, std::uint32_t rate, const std::string& codec = "CRAM") {
  std::string f;
  putLittle(f, 40, 4);
  putLittle(f, 8, 4);  // width
  putLittle(f, 4, 4);  // height
  putLittle(f, 1, 2);
  putLittle(f, 16, 2);
  f += codec;
  while (f.size() < 40) f += '\0';
  return list("strl", strh("vids", scale, rate) + chunk("strf", f));
}

// The format is 16-bit PCM, and the derived fields must agree: 44100 Hz in stereo gives 4 bytes
// per sample frame and 176400 bytes a second.
std::string sound(int rate, int channels) {
  std::string f;
  putLittle(f, 1, 2);
  putLittle(f, channels, 2);
  putLittle(f, rate, 4);
  putLittle(f, rate * channels * 2, 4);
  putLittle(f, channels * 2, 2);
  putLittle(f, 16, 2);
  return list("strl", strh("auds", 1, rate) + chunk("strf", f));
}

// The size counts the "AVI " tag but not the eight bytes before it, hence the 4 added.
std::string riff(const std::string& body) {
  std::string r = "RIFF";
  putLittle(r, static_cast<std::uint32_t>(body.size() + 4), 4);
  return r + "AVI " + body;
}

// Empty `bytes` still give a chunk for each frame, with size 0, which the reader has to count as a
// frame.
std::string frames(int n, const std::string& bytes = "ab") {
  std::string m;
  for (int i = 0; i < n; ++i) m += chunk("00dc", bytes);
  return m;
}

// An entry is an id, flags, an offset and a size. All offsets are 0 here, so only the order of
// entries ties a flag to its frame.
std::string index(std::initializer_list<std::uint32_t> flags) {
  std::string d;
  for (auto f : flags) {
    d += "00dc";
    putLittle(d, f, 4);
    putLittle(d, 0, 4);
    putLittle(d, 2, 4);
  }
  return chunk("idx1", d);
}

AviFile read(const std::string& bytes) {
  std::istringstream in(bytes);
  return media::readAviFile(in);
}

struct LayoutCase {
  const char* name;
  std::string file;
  Millis length;
  std::size_t frames;
  std::size_t soundChunks;
};
// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class AviLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(AviLayoutTest, ListsTheChunksAndTheLength) {
  const AviFile f = read(GetParam().file);
  EXPECT_EQ(f.length(), GetParam().length);
  EXPECT_EQ(f.pictures.frames.size(), GetParam().frames);
  EXPECT_EQ(f.sound ? f.sound->chunks.size() : 0u, GetParam().soundChunks);
  EXPECT_EQ(f.pictures.compression, "CRAM");
  EXPECT_EQ(f.pictures.width, 8);
  EXPECT_EQ(f.pictures.height, 4);
}

const std::string kSecondOfSound = chunk("01wb", std::string(44100 * 4, '\0'));

// The length is the longer of pictures and sound: 10 frames of 40 ms last 400 ms, but a second of
// sound makes it 1000. With no stream rate the main header decides, so 5 frames of 100000
// microseconds last 500 ms.
INSTANTIATE_TEST_SUITE_P(
    Files, AviLayoutTest,
    testing::Values(
        LayoutCase{"FramesAtTheStreamRate", riff(list("hdrl", avih(40000) + video(1, 25)) + list("movi", frames(50))),
                   2000, 50, 0},
        // 10 frames at 25 a second; the sound runs a second.
        LayoutCase{"SoundLongerThanPictures",
                   riff(list("hdrl", avih(40000) + video(1, 25) + sound(44100, 2)) +
                        list("movi", frames(10) + kSecondOfSound)),
                   1000, 10, 1},
        LayoutCase{"MainHeaderRateWhenTheStreamHasNone",
                   riff(list("hdrl", avih(100000) + video(0, 0)) + list("movi", frames(5))), 500, 5, 0},
        LayoutCase{"ChunksGroupedInLists",
                   riff(list("hdrl", avih(40000) + video(1, 25)) +
                        list("movi", list("rec ", frames(2)) + chunk("JUNK", "x") + list("rec ", frames(3)))),
                   200, 5, 0},
        LayoutCase{"EmptyFrameCounts", riff(list("hdrl", avih(40000) + video(1, 25)) + list("movi", frames(4, ""))),
                   160, 4, 0},
        LayoutCase{"RiffSizeLargerThanTheFile",
                   "RIFF\xff\xff\xff\x0f" + riff(list("hdrl", avih(40000) + video(1, 25)) + list("movi", frames(3))).substr(8),
                   120, 3, 0}),
    [](const auto& info) { return info.param.name; });

// With 40 ms a frame, a time is rounded down to the frame already due: 119 gives 2 and 120 gives
// 3. Times before the start or past the end give the first or last frame.
TEST(AviLayout, FramesAreDueAtTheirTimesAndFoundByTime) {
  const AviFile f = read(riff(list("hdrl", avih(40000) + video(1, 25)) + list("movi", frames(10))));
  EXPECT_EQ(f.pictures.due(0), 0);
  EXPECT_EQ(f.pictures.due(3), 120);
  EXPECT_EQ(f.pictures.frameAt(-5), 0);
  EXPECT_EQ(f.pictures.frameAt(119), 2);
  EXPECT_EQ(f.pictures.frameAt(120), 3);
  EXPECT_EQ(f.pictures.frameAt(100000), 9);
}

TEST(AviLayout, TheIndexMarksWholePicturesAndTheFirstAlwaysIsOne) {
  const AviFile marked = read(riff(list("hdrl", avih(40000) + video(1, 25)) + list("movi", frames(4)) +
                                   index({0x10, 0, 0x10, 0})));
  // Flag 0x10 marks a picture that needs no earlier one. Without an index only the first frame
  // counts as such.
  EXPECT_EQ(marked.pictures.key, (std::vector<bool>{true, false, true, false}));
  const AviFile unmarked = read(riff(list("hdrl", avih(40000) + video(1, 25)) + list("movi", frames(3))));
  EXPECT_EQ(unmarked.pictures.key, (std::vector<bool>{true, false, false}));
}

TEST(AviLayout, ChunksPointAtTheirData) {
  const std::string file = riff(list("hdrl", avih(40000) + video(1, 25)) + list("movi", chunk("00dc", "xyz!")));
  const AviChunk c = read(file).pictures.frames.at(0);
  // The offset is counted from the start of the file and points past the chunk's eight-byte
  // header.
  EXPECT_EQ(file.substr(c.offset, c.size), "xyz!");
}

struct BrokenCase {
  const char* name;
  std::string file;
  const char* reason;
};
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class AviBrokenTest : public testing::TestWithParam<BrokenCase> {};

TEST_P(AviBrokenTest, SaysWhy) {
  try {
    read(GetParam().file);
    // Reached only if nothing was thrown. An exception of another type is not caught here and
    // fails the test too.
    FAIL() << "read a broken file";
  } catch (const media::DeviceError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().reason), std::string::npos) << e.what();
  }
}

// Cutting its last three bytes takes the final frame's data and one byte of its size, while the
// movie list still claims them.
const std::string kGood = riff(list("hdrl", avih(40000) + video(1, 25)) + list("movi", frames(3)));

// `body` inside `depth` groups ("rec " lists), one inside the other.
std::string nested(int depth, const std::string& body) {
  std::string out;
  for (int level = depth; level >= 1; --level) {
    out += "LIST";
    // Sizes are worked out from the outside in: level 1 holds "rec " and the body, and each level
    // further out adds 12. A loop avoids copying the growing text 300000 times. The body's length
    // must be even, since no padding is added.
    putLittle(out, static_cast<std::uint32_t>(12 * level - 8 + body.size()), 4);
    out += "rec ";
  }
  return out + body;
}

// The "s" suffix on the wave header keeps the zero bytes in its size, where a plain literal would
// end at the first.
INSTANTIATE_TEST_SUITE_P(
    Files, AviBrokenTest,
    testing::Values(BrokenCase{"Empty", "", "no AVI file"},
                    BrokenCase{"Wave", "RIFF\x24\0\0\0WAVEfmt "s, "no AVI file"},
                    BrokenCase{"NotRiff", "RIFX" + kGood.substr(4), "no AVI file"},
                    BrokenCase{"EndsInsideTheMovie", kGood.substr(0, kGood.size() - 3), "ends inside a chunk"},
                    BrokenCase{"NoHeaders", riff(list("movi", frames(3))), "no headers"},
                    BrokenCase{"NoPictureStream",
                               riff(list("hdrl", avih(40000) + sound(44100, 2)) + list("movi", kSecondOfSound)),
                               "no picture stream"},
                    BrokenCase{"NoPictures", riff(list("hdrl", avih(40000) + video(1, 25)) + list("movi", "")),
                               "no pictures"},
                    BrokenCase{"NoRate", riff(list("hdrl", avih(0) + video(0, 0)) + list("movi", frames(2))),
                               "how fast"},
                    // A few megabytes of groups in groups would take the reader as deep.
                    BrokenCase{"GroupsInGroupsWithoutEnd",
                               riff(list("hdrl", avih(40000) + video(1, 25)) + list("movi", nested(300000, frames(2)))),
                               "nested too deeply"}),
    [](const auto& info) { return info.param.name; });

// The game's own intro, as the build writes it.
TEST(AviLayout, OfTheIntro) {
  std::ifstream in(std::filesystem::path(TRVL_DIST_DIR) / "DATA" / "intro.avi", std::ios::binary);
  const AviFile f = media::readAviFile(in);
  // At 15 pictures a second, 120 of them last exactly 8000 ms; a frame time rounded to 67 ms would
  // give 8040.
  EXPECT_EQ(f.length(), 8000);
  EXPECT_EQ(f.pictures.compression, "CRAM");
  EXPECT_EQ(f.pictures.bitsPerPixel, 16);
  EXPECT_EQ(f.pictures.frames.size(), 120u);
  ASSERT_TRUE(f.sound);
  EXPECT_EQ(f.sound->formatTag, 1);
  EXPECT_EQ(f.sound->rate, 22050);
  EXPECT_EQ(f.sound->channels, 2);
}

}  // namespace
