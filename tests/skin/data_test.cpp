// The DATA folder the build installs into dist/: every skin picture the game loads,
// under the name it is kept by between runs, at the size its screen lays out; the
// interface sounds; the default configuration.
#include <gtest/gtest.h>

#include "platform/sys/cp1250.h"
#include "platform/sys/path.h"
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/png_decoder.h"
#include "skin/builtin.h"
#include "skin/fingerprint.h"
#include "skin/picture.h"

namespace {

namespace fs = std::filesystem;
using skin_test::almost_magenta;
using skin_test::decode_bmp;
using skin_test::kMagenta;
using skin_test::Picture;

// Decides how an entry is stored and checked: bmp entries sit under .dje and go through the bitmap
// decoder, while jpeg entries sit under .djs and have only their markers and frame size read.
enum class Kind { bmp, jpeg };

// Name and kind together identify a picture, because a name may occur twice: "Latwy" is a 78x25
// bitmap and also a 526x416 JPEG. A new bmp entry also needs its 2x and 3x lines in the "Geste"
// list, or the last test fails.
struct Expected {
  const char* name;  // in DATA/images, UTF-8
  Kind kind;
  int width;
  int height;
};

// Every picture the loading screen and the screens themselves read.
constexpr Expected kCatalogue[] = {
    // Main menu.
    {"Nowa Gra DEACTIV", Kind::bmp, 136, 27},
    {"Nowa Gra ACTIV", Kind::bmp, 145, 27},
    {"Nowa Gra CLICK", Kind::bmp, 145, 27},
    {"Wyniki DEACTIV", Kind::bmp, 96, 35},
    {"Wyniki ACTIV", Kind::bmp, 102, 36},
    {"Wyniki CLICK", Kind::bmp, 102, 36},
    {"autorzy DEACTIV", Kind::bmp, 105, 34},
    {"autorzy ACTIV", Kind::bmp, 111, 35},
    {"autorzy CLICK", Kind::bmp, 111, 35},
    {"wyjscie DEACTIV", Kind::bmp, 98, 39},
    {"wyjscie ACTIV", Kind::bmp, 105, 38},
    {"wyjscie CLICK", Kind::bmp, 105, 38},
    {"opcje DEACTIV", Kind::bmp, 64, 37},
    {"opcje ACTIV", Kind::bmp, 69, 37},
    {"opcje CLICK", Kind::bmp, 69, 37},
    {"Menu", Kind::jpeg, 554, 391},
    // Level selection.
    {"Latwy", Kind::bmp, 78, 25},
    {"Latwy_activ", Kind::bmp, 83, 25},
    {"Latwy_click", Kind::bmp, 83, 25},
    {"Sredni", Kind::bmp, 81, 27},
    {"Sredni activ", Kind::bmp, 87, 27},
    {"Sredni click", Kind::bmp, 87, 27},
    {"Trudny", Kind::bmp, 88, 25},
    {"Trudny activ", Kind::bmp, 94, 25},
    {"Trudny click", Kind::bmp, 94, 25},
    {"powrót", Kind::bmp, 93, 25},
    {"powrót activ", Kind::bmp, 99, 25},
    {"powrót click", Kind::bmp, 99, 25},
    {"tytuł_p", Kind::bmp, 407, 38},
    {"Poziom", Kind::jpeg, 554, 391},
    // Authors.
    {"tytuł", Kind::bmp, 274, 66},
    {"ok DEACTIV", Kind::bmp, 53, 24},
    {"ok ACTIV", Kind::bmp, 55, 24},
    {"ok CLICK", Kind::bmp, 55, 24},
    {"Autorzy", Kind::jpeg, 285, 440},
    // Level screens.
    {"Latwy", Kind::jpeg, 526, 416},
    {"Sredni", Kind::jpeg, 526, 416},
    {"Trudny", Kind::jpeg, 526, 416},
    {"Klawiatura", Kind::bmp, 136, 26},
    {"Klawiatura activ", Kind::bmp, 148, 26},
    {"Klawiatura click", Kind::bmp, 148, 26},
    {"okno", Kind::bmp, 153, 201},
    {"opcje Dpoz", Kind::bmp, 64, 37},
    {"opcje Apoz", Kind::bmp, 69, 37},
    {"opcje Cpoz", Kind::bmp, 69, 37},
    {"tytul_latwy", Kind::bmp, 420, 110},
    {"tytul_latwy_p", Kind::bmp, 420, 110},
    {"tytul_sredni", Kind::bmp, 420, 110},
    {"tytul_sredni_p", Kind::bmp, 420, 110},
    {"tytul_trudny", Kind::bmp, 420, 110},
    {"tytul_trudny_p", Kind::bmp, 420, 110},
    // Score screen.
    {"Miejsce", Kind::bmp, 84, 26},
    {"Imie", Kind::bmp, 150, 26},
    {"punkty", Kind::bmp, 74, 26},
    {"Left", Kind::bmp, 21, 33},
    {"Left activ", Kind::bmp, 21, 33},
    {"Left click", Kind::bmp, 21, 33},
    {"Right", Kind::bmp, 21, 31},
    {"Right activ", Kind::bmp, 21, 31},
    {"Right click", Kind::bmp, 21, 31},
    {"Latwy_w", Kind::bmp, 82, 23},
    {"Sredni_w", Kind::bmp, 95, 24},
    {"Trudny_w", Kind::bmp, 98, 24},
    {"wyniki", Kind::jpeg, 554, 391},
    // Name entry.
    {"wygrana", Kind::jpeg, 554, 391},
    // Leave-game question.
    {"tak DEACTIV", Kind::bmp, 49, 26},
    {"tak ACTIV", Kind::bmp, 52, 26},
    {"tak CLICK", Kind::bmp, 52, 26},
    {"nie DEACTIV", Kind::bmp, 59, 28},
    {"nie ACTIV", Kind::bmp, 62, 28},
    {"nie CLICK", Kind::bmp, 62, 28},
    {"anuluj DEACTIV_p", Kind::bmp, 80, 28},
    {"anuluj ACTIV_p", Kind::bmp, 84, 28},
    {"anuluj CLICK_p", Kind::bmp, 84, 28},
    {"tytul", Kind::bmp, 340, 64},
    {"pytanko", Kind::jpeg, 554, 391},
    // Options.
    {"anuluj deactiv", Kind::bmp, 80, 28},
    {"anuluj activ", Kind::bmp, 86, 28},
    {"anuluj click", Kind::bmp, 86, 28},
    {"Yeach", Kind::bmp, 24, 24},
    {"Opcje", Kind::jpeg, 554, 391},
    // Exit window and reset dialog.
    {"Wyjscie", Kind::jpeg, 342, 117},
};

// A path that cannot be opened gives nullopt, while an empty file gives an empty vector, so
// callers can tell a failed lookup from bad contents.
std::optional<std::vector<std::uint8_t>> read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

struct JpegSize {
  int width = 0;
  int height = 0;
};

// The frame size from the first start-of-frame marker; zero when the stream has none.
JpegSize jpeg_size(const std::vector<std::uint8_t>& b) {
  // Bytes 0 and 1 are the start-of-image marker, which has no length field, so the walk over the
  // segments starts after them.
  std::size_t i = 2;
  // The bound keeps b[i + 8], the last byte read below, inside the buffer. A byte other than 0xFF
  // where a marker is due ends the walk with the zero size.
  while (i + 9 < b.size() && b[i] == 0xFF) {
    const std::uint8_t marker = b[i + 1];
    // The range C0 to CF also holds three codes that carry no frame size: C4 defines Huffman
    // tables, C8 is reserved and CC sets arithmetic coding conditions. Without the exclusions,
    // table bytes could be taken for a size.
    const bool start_of_frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    // After the marker come a two-byte length, one precision byte, then height and width, both
    // big-endian, so height is the first of the two. A width of 554 is stored as 02 2A, which
    // gives 2 << 8 | 42.
    if (start_of_frame) return {b[i + 7] << 8 | b[i + 8], b[i + 5] << 8 | b[i + 6]};
    // The stored length counts its own two bytes but not the marker's, hence the extra 2: a
    // segment of length 16 at offset 2 leads to the next one at offset 20.
    i += 2 + (b[i + 2] << 8 | b[i + 3]);
  }
  return {};
}

class DistData : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so the tests can rely on data_ naming a
  // DATA folder with images inside.
  void SetUp() override {
    const char* dist = std::getenv("TRVL_DIST");
    ASSERT_NE(dist, nullptr) << "TRVL_DIST must name the dist folder";
    data_ = fs::path(dist) / "DATA";
    ASSERT_TRUE(fs::is_directory(data_ / "images")) << data_ << " has no images folder; build trvl_skin_data";
  }

  // A picture's file as the game finds it: letter case does not matter, and a
  // game run leaves the capital-Ó spelling of the "powrót" files behind.
  fs::path image(std::string_view name, const char* extension) const {
    // The relative path begins at DATA, so it has to be resolved from the parent of data_, not
    // from data_ itself. It is joined in UTF-8 and converted to CP1250 as a whole, which matters
    // for names such as "tytuł_p".
    const std::string windows = "DATA\\images\\" + std::string(name) + extension;
    return sys::resolve(sys::cp1250::fromUtf8(windows), data_.parent_path());
  }

  fs::path data_;
};

TEST_F(DistData, EveryPictureIsStoredUnderItsDisguisedNameAndDecodesAtItsSize) {
  for (const Expected& e : kCatalogue) {
    const bool bmp = e.kind == Kind::bmp;
    const fs::path path = image(e.name, bmp ? ".dje" : ".djs");
    SCOPED_TRACE(path.string());
    const auto bytes = read_file(path);
    ASSERT_TRUE(bytes.has_value());
    if (bmp) {
      const Picture p = decode_bmp(*bytes);
      ASSERT_TRUE(p.valid()) << SDL_GetError();
      EXPECT_EQ(p.bits_per_pixel, 24);
      EXPECT_EQ(p.width, e.width);
      EXPECT_EQ(p.height, e.height);
    } else {
      // Four bytes are enough for the three leading and two trailing reads below to stay inside
      // the buffer.
      ASSERT_GE(bytes->size(), 4u);
      EXPECT_EQ((*bytes)[0], 0xFF);
      EXPECT_EQ((*bytes)[1], 0xD8);
      EXPECT_EQ((*bytes)[2], 0xFF);
      EXPECT_EQ((*bytes)[bytes->size() - 2], 0xFF);  // ends with the end-of-image marker
      EXPECT_EQ((*bytes)[bytes->size() - 1], 0xD9);
      const JpegSize size = jpeg_size(*bytes);
      EXPECT_EQ(size.width, e.width);
      EXPECT_EQ(size.height, e.height);
    }
    // While the game is not running nothing carries a working name.
    EXPECT_FALSE(fs::exists(image(e.name, bmp ? ".bmp" : ".jpg")));
  }
}

// The game draws every bitmap with its bottom-left colour as see-through.
TEST_F(DistData, BitmapsAreKeyedOnMagentaWithoutPinkFringe) {
  for (const Expected& e : kCatalogue) {
    // The exact-colour check is for bitmaps only; JPEG compression would not keep one colour
    // exact.
    if (e.kind != Kind::bmp) continue;
    SCOPED_TRACE(e.name);
    const auto bytes = read_file(image(e.name, ".dje"));
    ASSERT_TRUE(bytes.has_value());
    const Picture p = decode_bmp(*bytes);
    ASSERT_TRUE(p.valid());
    // The keyboard's picture fills an opaque panel: no key, no magenta at all.
    if (std::string_view(e.name) == "okno")
      EXPECT_NE(p.at(0, p.height - 1), kMagenta);
    else
      EXPECT_EQ(p.at(0, p.height - 1), kMagenta);
    // Each predicate adds 0 or 1 per pixel, so a single pixel that almost_magenta accepts is
    // enough to fail the picture.
    int fringe = 0;
    int drawn = 0;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) {
        fringe += almost_magenta(p.at(x, y));
        drawn += p.drawn(x, y);
      }
    EXPECT_EQ(fringe, 0);
    // The floor is a quarter of the area in whole numbers: "Nowa Gra DEACTIV" has 136 x 27 = 3672
    // pixels and needs more than 918 drawn.
    EXPECT_GT(drawn, p.width * p.height / 4) << "mostly see-through";
  }
}

// The samples are read as signed 16-bit values whatever bits says, so they mean something only
// when bits is 16. With several channels they would stay interleaved.
struct Wav {
  int format = 0;
  int channels = 0;
  int rate = 0;
  int bits = 0;
  std::vector<std::int16_t> samples;
};

// Walks the RIFF chunks and gives nullopt for a wrong header, a chunk running past the end, no
// usable format chunk or no samples. The order of the chunks is not enforced, unknown ones are
// skipped, and several data chunks would be joined.
std::optional<Wav> parse_wav(const std::vector<std::uint8_t>& b) {
  // These little-endian readers check no bounds; each call must follow a test that its bytes
  // exist. The bytes 44 AC give 0xAC44, which is 44100.
  auto u16 = [&b](std::size_t at) { return b[at] | b[at + 1] << 8; };
  auto u32 = [&](std::size_t at) { return static_cast<std::uint32_t>(u16(at) | u16(at + 2) << 16); };
  auto tag = [&b](std::size_t at, const char* t) {
    return std::equal(t, t + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
  };
  // The length test has to come first, as the others read up to byte 11. The RIFF size leaves out
  // its tag and itself, hence the 8; a file cut short or with bytes added is rejected.
  if (b.size() < 12 || !tag(0, "RIFF") || !tag(8, "WAVE") || u32(4) + 8 != b.size()) return std::nullopt;
  Wav wav;
  bool have_format = false;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::uint32_t size = u32(at + 4);
    if (at + 8 + size > b.size()) return std::nullopt;
    if (tag(at, "fmt ") && size >= 16) {
      // The contents start 8 bytes after the chunk's tag. Byte rate and block size, at + 16 to at
      // + 21, are passed over.
      wav.format = u16(at + 8);
      wav.channels = u16(at + 10);
      wav.rate = static_cast<int>(u32(at + 12));
      wav.bits = u16(at + 22);
      have_format = true;
    } else if (tag(at, "data")) {
      // The loop stops before an odd last byte, and the cast restores the sign: FF FF becomes -1,
      // not 65535.
      for (std::size_t i = 0; i + 1 < size; i += 2) wav.samples.push_back(static_cast<std::int16_t>(u16(at + 8 + i)));
    }
    // Chunks are padded to an even length and size does not count the pad byte, so a chunk of 5
    // bytes moves on by 14.
    at += 8 + size + (size & 1);
  }
  if (!have_format || wav.samples.empty()) return std::nullopt;
  return wav;
}

TEST_F(DistData, InterfaceSoundsAreShortAudibleMonoPcmWithHeadroom) {
  struct Sound {
    const char* file;
    double max_seconds;
  };
  for (const Sound s : {Sound{"najazd.wav", 0.1}, Sound{"click.wav", 0.15}}) {
    SCOPED_TRACE(s.file);
    const auto bytes = read_file(data_ / "Sounds" / s.file);
    ASSERT_TRUE(bytes.has_value());
    const auto wav = parse_wav(*bytes);
    ASSERT_TRUE(wav.has_value()) << "not a RIFF/WAVE file";
    EXPECT_EQ(wav->format, 1);  // PCM
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->bits, 16);
    EXPECT_TRUE(wav->rate == 44100 || wav->rate == 22050) << wav->rate;
    // With one channel a sample is a whole frame, so count over rate is the duration. At 44100 Hz
    // the 0.1 second limit means fewer than 4410 samples.
    const double seconds = double(wav->samples.size()) / wav->rate;
    EXPECT_GT(seconds, 0.02);
    EXPECT_LT(seconds, s.max_seconds);
    int peak = 0;
    for (std::int16_t v : wav->samples) peak = std::max(peak, std::abs(int(v)));
    // In whole numbers the limits are 4095 and 29490, both excluded, so the peak must lie between
    // 4096 and 29489.
    EXPECT_GT(peak, 32767 / 8) << "too quiet to hear";
    EXPECT_LT(peak, 32767 * 9 / 10) << "no headroom: it would clip under the music";
  }
}

TEST_F(DistData, DefaultConfigurationPlaysRandomMusicWithEffectsOn) {
  const auto bytes = read_file(data_ / "Config.cfg");
  ASSERT_TRUE(bytes.has_value());
  // The match is byte for byte, 15 in all, so the CRLF after the fifth value counts too.
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "0\r\n1\r\n0\r\n0\r\n1\r\n");
}

// An interrupted game run leaves pictures under their working names, and the game's
// case-blind lookup may have renamed powrót to powrÓt: a rebuild must not leave a
// second copy for the game to find instead of the fresh one.
TEST(SkinGenerator, RemovesWorkingNameTwinsAndCaseVariantsButNothingElse) {
  const char* dist = std::getenv("TRVL_DIST");
  ASSERT_NE(dist, nullptr);
  // The generator is looked for beside dist. parent_path drops only the last component, so
  // TRVL_DIST must not end in a slash here.
  const fs::path generator = fs::path(dist).parent_path() / "skin" / "trvl_skin";
  ASSERT_TRUE(fs::exists(generator)) << generator;
  // The process id keeps parallel runs apart, and DATA gets a parent of its own so that one
  // remove_all clears everything.
  const fs::path data = fs::temp_directory_path() / ("trvl_skin_test_" + std::to_string(::getpid())) / "DATA";
  fs::remove_all(data.parent_path());
  fs::create_directories(data / "images");
  // The mix covers working names (.bmp, .jpg), a stored name in other letter case, and both at
  // once in "powrÓt.bmp".
  const std::vector<std::string> stale = {"powrÓt.bmp", "POWRÓT ACTIV.dje", "Menu.jpg", "Latwy.bmp", "tytul_latwy.bmp"};
  // Each temporary stream closes at the end of its statement, so the files are complete before the
  // generator starts.
  for (const std::string& name : stale) std::ofstream(data / "images" / name) << "stale";
  std::ofstream(data / "images" / "notatki.txt") << "keep";

  const std::string command = "\"" + generator.string() + "\" --data \"" + data.string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0);

  // This relies on a file system that tells letter case apart; otherwise "POWRÓT ACTIV.dje" would
  // be found through the fresh "powrót activ.dje".
  for (const std::string& name : stale) EXPECT_FALSE(fs::exists(data / "images" / name)) << name;
  for (const char* name :
       {"powrót.dje", "powrót activ.dje", "Menu.djs", "Latwy.dje", "Latwy.djs", "tytul_latwy.dje", "notatki.txt"})
    EXPECT_TRUE(fs::exists(data / "images" / name)) << name;
  fs::remove_all(data.parent_path());
}

// The game's dense drawings of the stock bitmaps ("Geste", built in): each
// bitmap at 2x and 3x, exactly its file's size times the scale, keyed as hard
// as the file, listed with the fingerprint of the file in DATA so that only
// that file is ever swapped.
TEST_F(DistData, EveryStockBitmapHasHardKeyedDenseDrawingsAtTwiceAndThriceItsSize) {
  // The list has one line per drawing, with tabs between file, fingerprint, scale, offset and
  // length; the last two cut that drawing's PNG out of "GesteRysunki".
  const auto list = skin::builtin("Geste");
  const auto drawings = skin::builtin("GesteRysunki");
  ASSERT_FALSE(list.empty());
  std::istringstream text(std::string(list.begin(), list.end()));
  std::map<std::string, std::vector<int>> scales;
  for (std::string line; std::getline(text, line);) {
    std::istringstream fields(line);
    std::string file, hex, scale, offset, length;
    ASSERT_TRUE(std::getline(fields, file, '\t') && std::getline(fields, hex, '\t') &&
                std::getline(fields, scale, '\t') && std::getline(fields, offset, '\t') && std::getline(fields, length))
        << line;
    SCOPED_TRACE(line);
    ASSERT_TRUE(file.ends_with(".bmp"));
    const std::string name = file.substr(0, file.size() - 4);
    const auto stock = read_file(image(name, ".dje"));
    ASSERT_TRUE(stock.has_value());
    // Sixteen hex digits and the terminating null. The format pads with zeros and uses lower case,
    // so the list must be written the same way.
    char expected[17];
    std::snprintf(expected, sizeof expected, "%016llx", static_cast<unsigned long long>(skin::fingerprint(*stock)));
    EXPECT_EQ(hex, expected);
    const std::size_t at = std::stoul(offset), size = std::stoul(length);
    ASSERT_LE(at + size, drawings.size());
    // Signature (8), chunk length (4), chunk type (4), width (4) and height (4) make 24 bytes, so
    // word(16) and word(20) stay inside the slice.
    ASSERT_GE(size, 24u);
    const auto png = drawings.subspan(at, size);
    // The PNG signature, then the header chunk: width and height, big-endian.
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    ASSERT_TRUE(std::equal(std::begin(kSignature), std::end(kSignature), png.begin()));
    auto word = [&](std::size_t i) { return int(png[i]) << 24 | int(png[i + 1]) << 16 | int(png[i + 2]) << 8 | png[i + 3]; };
    const Picture p = decode_bmp(*stock);
    const int s = std::stoi(scale);
    EXPECT_EQ(word(16), p.width * s);
    EXPECT_EQ(word(20), p.height * s);
    scales[name].push_back(s);
    // Keyed as its file is, with edges as hard: the key colour exact, no pink fringe.
    const gfx::Bitmap drawing = gfx::decodeBuiltinPng(png, line);
    ASSERT_EQ(drawing.width(), p.width * s);
    const auto rgb = [](gfx::Color c) { return skin_test::Rgb{std::uint8_t(c.r()), std::uint8_t(c.g()), std::uint8_t(c.b())}; };
    // Compares whether both are keyed instead of demanding magenta, so "okno", which has no key,
    // must have drawings without one.
    EXPECT_EQ(rgb(drawing.pixel(0, drawing.height() - 1)) == kMagenta, p.at(0, p.height - 1) == kMagenta);
    int fringe = 0;
    for (int y = 0; y < drawing.height(); ++y)
      for (int x = 0; x < drawing.width(); ++x) fringe += almost_magenta(rgb(drawing.pixel(x, y)));
    EXPECT_EQ(fringe, 0);
  }
  for (const Expected& e : kCatalogue) {
    if (e.kind != Kind::bmp) continue;
    // A name absent from the list yields an empty vector here and fails. A repeated scale or 3
    // listed before 2 fails as well.
    EXPECT_EQ(scales[e.name], (std::vector<int>{2, 3})) << e.name;
  }
}

}  // namespace
