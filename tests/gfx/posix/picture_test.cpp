// The picture loader under what a damaged installation puts in a picture's
// place: every read failure is that picture failing, at once and with its
// reason, a header claiming a size no skin needs is refused before decoding,
// and a JPEG picture cut short or damaged is refused like a damaged bitmap.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <iterator>
#include <string>
#include <vector>

#include "bitmap_bytes.h"
#include "platform/gfx/picture.h"
#include "sys/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_sys::TempFolder;


// A bitmap header with any claimed size and `bits` per pixel, followed by `data`.
std::string bitmapFile(std::int32_t width, std::int32_t height, int bits, const std::string& palette,
                       const std::string& data) {
  return testing_gfx::bitmapBytes(width, height, bits, 0, palette, data);
}

// A JPEG start whose frame header claims the size; nothing decodable follows.
std::string jpegClaiming(unsigned width, unsigned height) {
  // Start of image, then the marker of the JFIF segment whose 16 bytes follow.
  std::string b = "\xFF\xD8\xFF\xE0";
  // The length is given because the bytes contain zeros, and a plain literal would end at the
  // first one.
  b += std::string("\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 16);
  b += "\xFF\xC0";
  // Segment length 0x0011 = 17: these 3 bytes, 4 of size and the 10 that describe three
  // components. The 8 is the bits per sample.
  b += std::string("\x00\x11\x08", 3);
  // JPEG stores the high byte first, and height before width: 40000 goes in as 9C 40, then 60000
  // as EA 60.
  b += static_cast<char>(height >> 8), b += static_cast<char>(height & 255);
  b += static_cast<char>(width >> 8), b += static_cast<char>(width & 255);
  b += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
  return b + std::string(900, '\0');
}

// Runs the load on another thread: a load that waits for good fails the test
// instead of hanging it.
std::string loadFailure(const fs::path& file, const std::function<void()>& unblock = {}) {
  // Capturing by reference is sound because every path below waits for the thread before the
  // function returns.
  auto result = std::async(std::launch::async, [&]() -> std::string {
    try {
      gfx::loadPicture(file, file.filename().string());
      return "loaded";
    } catch (const gfx::PictureError& e) {
      return e.what();
    } catch (const std::exception& e) {
      return std::string("not a PictureError: ") + e.what();
    }
  });
  // A healthy load returns well within this limit, so only a stuck one waits the full five
  // seconds.
  if (result.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
    // A std::async result cannot be abandoned: get() and the future's destructor both wait for the
    // thread. The stuck load therefore has to be released before its result is collected.
    if (unblock) unblock();
    return "blocked: " + result.get();
  }
  return result.get();
}

// make puts the obstacle at the given path, or leaves the path empty for the missing file; reason
// is a fragment the error message must contain.
struct Unreadable {
  const char* what;
  std::function<void(const fs::path&)> make;
  const char* reason;
};

TEST(PictureLoader, WhatCannotBeReadFailsAtOnceWithItsReason) {
  const std::vector<Unreadable> cases = {
      {"missing", [](const fs::path&) {}, "plik nie istnieje"},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "w miejscu pliku jest folder"},
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
       "w miejscu pliku jest coś innego niż plik"},
      {"empty", [](const fs::path& p) { std::ofstream(p, std::ios::binary); }, "jest pusty"},
      {"not a picture", [](const fs::path& p) { std::ofstream(p, std::ios::binary) << "GIF89a and so on"; },
       "nie jest ani bitmapą, ani obrazem JPEG"},
      {"a cut bitmap", [](const fs::path& p) { std::ofstream(p, std::ios::binary) << "BM\x10"; },
       "nie jest ani bitmapą, ani obrazem JPEG"},
      {"a bitmap without its pixels",
       [](const fs::path& p) { std::ofstream(p, std::ios::binary) << bitmapFile(64, 64, 24, "", "abc"); },
       "Nie można odczytać obrazka"},
  };
  for (const auto& c : cases) {
    // A new folder for each case lets all of them use the same file name without meeting what the
    // previous case left there.
    TempFolder tmp;
    const fs::path file = tmp.path() / "okno.bmp";
    c.make(file);
    const std::string message = loadFailure(file, [&] {
      // Lets a reader waiting for a writer go.
      const int fd = ::open(file.c_str(), O_WRONLY | O_NONBLOCK);
      // Opening the write end lets a reader blocked in its own open continue, and closing it again
      // gives that reader end of file. With O_NONBLOCK the open fails instead of waiting when
      // there is no reader.
      if (fd >= 0) ::close(fd);
    });
    EXPECT_NE(message.find(c.reason), std::string::npos) << c.what << ": " << message;
    EXPECT_NE(message.find("okno.bmp"), std::string::npos) << c.what << ": " << message;
  }
}

TEST(PictureLoader, AFileWithoutReadPermissionFailsWithItsReason) {
  TempFolder tmp;
  const fs::path file = tmp.path() / "okno.bmp";
  gfx::saveBmp(gfx::Bitmap(4, 4), file);
  // Has to follow the save, which needs to write the file.
  fs::permissions(file, fs::perms::none);
  // The superuser reads anything: the check runs as nobody then.
  const pid_t child = ::fork();
  if (child == 0) {
    // Privileges are dropped in the child alone, so the parent keeps its own for the tests that
    // follow. Exit code 2 tells a failed setuid from a wrong message, which gives 1. Leaving
    // through _exit skips destructors and exit handlers, so the child does not clean up the folder
    // the parent still owns.
    if (::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(2);
    const std::string message = loadFailure(file);
    ::_exit(message.find("brak uprawnień") != std::string::npos ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // The exit code means something only after a normal exit, so a child killed by a signal fails
  // here as well.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

struct Claim {
  const char* what;
  std::string bytes;
  const char* size;
};

TEST(PictureLoader, AHeaderClaimingASizeNoSkinNeedsIsRefusedBeforeDecoding) {
  // The size is the one thing wrong with the 4097 × 1 bitmap: its row takes 4097 * 3 = 12291
  // bytes, padded to 12292, and 12300 are supplied. The top-down case expects 5000 without its
  // sign.
  const std::vector<Claim> cases = {
      {"bitmap 30000 × 30000", bitmapFile(30000, 30000, 24, "", std::string(1000, '\0')), "30000 × 30000"},
      {"top-down bitmap", bitmapFile(100, -5000, 24, "", std::string(1000, '\0')), "100 × 5000"},
      {"bitmap one pixel too wide", bitmapFile(4097, 1, 24, "", std::string(12300, '\0')), "4097 × 1"},
      {"bitmap of no width", bitmapFile(0, 10, 24, "", ""), "0 × 10"},
      {"JPEG 60000 × 40000", jpegClaiming(60000, 40000), "60000 × 40000"},
  };
  for (const auto& c : cases) {
    TempFolder tmp;
    const fs::path file = tmp.path() / "Menu.jpg";
    std::ofstream(file, std::ios::binary) << c.bytes;
    const std::string message = loadFailure(file);
    EXPECT_NE(message.find(c.size), std::string::npos) << c.what << ": " << message;
    EXPECT_NE(message.find("4096 × 4096"), std::string::npos) << c.what << ": " << message;
    // The same bytes straight from memory, to show that the limit also holds when no file is
    // involved.
    try {
      gfx::decodePicture({reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size()}, "x");
      ADD_FAILURE() << c.what << ": decoded from memory";
    } catch (const gfx::PictureError& e) {
      EXPECT_NE(std::string(e.what()).find(c.size), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

// A JPEG picture cut short or with its coded data damaged decodes, with the
// missing part grey, unless its decoder's warnings are heeded: it is refused,
// from a file as from memory, as a damaged bitmap is.
TEST(PictureLoader, AJpegCutShortOrDamagedIsRefusedWithItsReason) {
  std::ifstream in(fs::path(TRVL_DIST_DIR) / "DATA" / "images" / "Menu.djs", std::ios::binary);
  const std::string whole{std::istreambuf_iterator<char>(in), {}};
  ASSERT_GT(whole.size(), 10000u);
  const std::size_t scan = whole.find("\xFF\xDA");
  ASSERT_NE(scan, std::string::npos);
  std::string stray = whole;
  stray.replace(scan + (whole.size() - scan) / 2, 2, "\xFF\xD5");  // a restart marker out of place
  std::string garbled = whole;
  for (std::size_t i = scan + 600; i < scan + 700; ++i) garbled[i] = static_cast<char>(i * 37 % 255);
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"cut to three quarters", whole.substr(0, whole.size() * 3 / 4)},
      {"cut after its first rows", whole.substr(0, scan + 400)},
      {"a stray marker", stray},
      {"garbled data", garbled},
  };
  for (const auto& [what, bytes] : cases) {
    TempFolder tmp;
    const fs::path file = tmp.path() / "Menu.jpg";
    std::ofstream(file, std::ios::binary) << bytes;
    const std::string message = loadFailure(file);
    EXPECT_NE(message.find("Nie można odczytać obrazka \"Menu.jpg\": plik jest uszkodzony"), std::string::npos)
        << what << ": " << message;
    try {
      gfx::decodePicture({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, "Menu.jpg");
      ADD_FAILURE() << what << ": decoded from memory";
    } catch (const gfx::PictureError& e) {
      EXPECT_NE(std::string(e.what()).find("uszkodzony"), std::string::npos) << what << ": " << e.what();
    }
  }
  // The whole picture decodes, from either.
  TempFolder tmp;
  std::ofstream(tmp.path() / "Menu.jpg", std::ios::binary) << whole;
  const gfx::Bitmap fromFile = gfx::loadPicture(tmp.path() / "Menu.jpg", "Menu.jpg");
  EXPECT_EQ(fromFile.size(), (gfx::Size{554, 391}));
  EXPECT_EQ(gfx::decodePicture({reinterpret_cast<const std::uint8_t*>(whole.data()), whole.size()}, "Menu.jpg"),
            fromFile);
  EXPECT_EQ(fromFile.data()[0] >> 24, 0xFFu) << "opaque";
}

TEST(PictureLoader, BitmapsOfEachLayoutDecodeToTheirPixels) {
  TempFolder tmp;
  gfx::Bitmap written(3, 2);
  written.setPixel(0, 0, gfx::Color(0x123456)), written.setPixel(2, 1, gfx::Color(0xFF0080));
  gfx::saveBmp(written, tmp.path() / "a.bmp");
  EXPECT_EQ(gfx::loadPicture(tmp.path() / "a.bmp", "a.bmp"), written);

  // 8 bits with a palette, stored top-down: row 0 is red, green; row 1 blue, white.
  const std::string palette("\x00\x00\xFF\x00\x00\xFF\x00\x00\xFF\x00\x00\x00\xFF\xFF\xFF\x00", 16);
  // Rows are padded to a multiple of 4 bytes, so each has two palette indexes and two zeros.
  // Palette entries are blue, green, red and a spare byte, which makes 00 00 FF 00 red.
  const std::string rows("\x00\x01\x00\x00\x02\x03\x00\x00", 8);
  std::ofstream(tmp.path() / "p.bmp", std::ios::binary) << bitmapFile(2, -2, 8, palette, rows);
  const gfx::Bitmap p = gfx::loadPicture(tmp.path() / "p.bmp", "p.bmp");
  ASSERT_EQ(p.size(), (gfx::Size{2, 2}));
  EXPECT_EQ(p.pixel(0, 0), gfx::Color(0xFF0000));
  EXPECT_EQ(p.pixel(1, 0), gfx::Color(0x00FF00));
  EXPECT_EQ(p.pixel(0, 1), gfx::Color(0x0000FF));
  EXPECT_EQ(p.pixel(1, 1), gfx::Color(0xFFFFFF));
  // The palette's fourth byte is 0 in this file, so the opaque top byte has to come from the
  // decoder.
  EXPECT_EQ(p.data()[0] >> 24, 0xFFu) << "opaque";
}

}  // namespace
