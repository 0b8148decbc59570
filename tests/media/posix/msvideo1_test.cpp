// Our Microsoft Video 1 decoder: hand-made blocks of each coding, and the
// intro decoded frame by frame exactly as libavcodec decodes it.
#include "platform/media/msvideo1.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/media/avi_file.h"
#include "platform/media/device_error.h"

namespace {

using media::MsVideo1Picture;

std::vector<std::uint8_t> words(std::initializer_list<std::uint16_t> ws) {
  std::vector<std::uint8_t> out;
  for (auto w : ws) out.push_back(static_cast<std::uint8_t>(w & 0xFF)), out.push_back(static_cast<std::uint8_t>(w >> 8));
  return out;
}

constexpr std::uint16_t kRed = 31 << 10, kGreen = 31 << 5, kBlue = 31;

// The 4 x 4 block at (bx, by), counted from the top left, as rows top first.
std::vector<std::uint16_t> block(const MsVideo1Picture& p, int bx, int by) {
  std::vector<std::uint16_t> out;
  for (int y = by * 4; y < by * 4 + 4; ++y)
    for (int x = bx * 4; x < bx * 4 + 4; ++x) out.push_back(p.pixels()[static_cast<std::size_t>(y) * p.width() + x]);
  return out;
}

std::vector<std::uint16_t> filled(std::uint16_t c) { return std::vector<std::uint16_t>(16, c); }

TEST(MsVideo1, CodesBlocksFromTheBottomRowLeftToRight) {
  // 8 x 8: blocks in order bottom left, bottom right, top left, top right.
  MsVideo1Picture p(8, 8);
  p.decode(words({0x8000 | kRed, 0x8000 | kGreen, 0x8000 | kBlue, 0x8000 | 0x7FFF}));
  EXPECT_EQ(block(p, 0, 1), filled(kRed));
  EXPECT_EQ(block(p, 1, 1), filled(kGreen));
  EXPECT_EQ(block(p, 0, 0), filled(kBlue));
  EXPECT_EQ(block(p, 1, 0), filled(0x7FFF));
}

TEST(MsVideo1, TwoColoursPickedByBitsFromTheBottomRowUp) {
  MsVideo1Picture p(4, 4);
  // Bit set: the first colour. Bottom row all first, the row above its left half.
  p.decode(words({0x003F, kRed, kBlue}));
  const std::vector<std::uint16_t> expected{kBlue, kBlue, kBlue, kBlue,  // top row
                                            kBlue, kBlue, kBlue, kBlue,  //
                                            kRed,  kRed,  kBlue, kBlue,  //
                                            kRed,  kRed,  kRed,  kRed};  // bottom row
  EXPECT_EQ(block(p, 0, 0), expected);
}

TEST(MsVideo1, TwoColoursPerQuarterWhenTheFirstColourHasItsTopBitSet) {
  MsVideo1Picture p(4, 4);
  // Every bit clear: each quarter takes the second colour of its pair.
  p.decode(words({0x0000, 0x8000 | 1, 2, 3, 4, 5, 6, 7, 8}));
  const std::vector<std::uint16_t> expected{6, 6, 8, 8,  //
                                            6, 6, 8, 8,  //
                                            2, 2, 4, 4,  //
                                            2, 2, 4, 4};
  EXPECT_EQ(block(p, 0, 0), expected);
  // Every bit set but the top right one: the first colours, top bit dropped.
  p.decode(words({0x7FFF, 0x8000 | 1, 2, 3, 4, 5, 6, 7, 8}));
  const std::vector<std::uint16_t> firsts{5, 5, 7, 8,  //
                                          5, 5, 7, 7,  //
                                          1, 1, 3, 3,  //
                                          1, 1, 3, 3};
  EXPECT_EQ(block(p, 0, 0), firsts);
}

TEST(MsVideo1, SkippedAndLeftOutBlocksKeepTheirPicture) {
  MsVideo1Picture p(12, 4);  // three blocks in a row
  p.decode(words({0x8000 | kRed, 0x8000 | kGreen, 0x8000 | kBlue}));
  // Keep two blocks, then paint the third.
  p.decode(words({0x8402, 0x8000 | kRed}));
  EXPECT_EQ(block(p, 0, 0), filled(kRed));
  EXPECT_EQ(block(p, 1, 0), filled(kGreen));
  EXPECT_EQ(block(p, 2, 0), filled(kRed));
  // Data that ends early, an empty frame, a two-colour code cut short: the rest stays.
  p.decode(words({0x8000 | kBlue}));
  p.decode({});
  const auto cut = words({0x0001, kRed});
  p.decode(cut);
  EXPECT_EQ(block(p, 0, 0), filled(kBlue));
  EXPECT_EQ(block(p, 1, 0), filled(kGreen));
  EXPECT_EQ(block(p, 2, 0), filled(kRed));
  // Keeping 17 blocks of the three, and codes after that: the frame simply ends.
  p.decode(words({0x8411, 0x8000 | kGreen, 0x8000 | kGreen}));
  EXPECT_EQ(block(p, 0, 0), filled(kBlue));
  EXPECT_EQ(block(p, 2, 0), filled(kRed));
  p.clear();
  EXPECT_EQ(block(p, 2, 0), filled(0));
}

TEST(MsVideo1, RefusesSizesOutsideItsBlocks) {
  EXPECT_THROW(MsVideo1Picture(6, 4), media::DeviceError);
  EXPECT_THROW(MsVideo1Picture(4, 0), media::DeviceError);
}

struct AvDeleter {
  void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
  void operator()(AVFrame* f) const { av_frame_free(&f); }
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
template <typename T>
using Av = std::unique_ptr<T, AvDeleter>;

// Every frame of the intro, decoded by our reader and decoder and by libav,
// holds the same colours.
TEST(MsVideo1, DecodesTheIntroAsLibavDoes) {
  const auto file = std::filesystem::path(TRVL_DIST_DIR) / "DATA" / "intro.avi";
  AVFormatContext* raw = nullptr;
  ASSERT_EQ(avformat_open_input(&raw, file.c_str(), nullptr, nullptr), 0);
  Av<AVFormatContext> format(raw);
  ASSERT_GE(avformat_find_stream_info(format.get(), nullptr), 0);
  const int stream = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  ASSERT_GE(stream, 0);
  const AVCodecParameters* parameters = format->streams[stream]->codecpar;
  ASSERT_EQ(parameters->codec_id, AV_CODEC_ID_MSVIDEO1);
  const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
  Av<AVCodecContext> decoder(avcodec_alloc_context3(codec));
  ASSERT_GE(avcodec_parameters_to_context(decoder.get(), parameters), 0);
  ASSERT_EQ(avcodec_open2(decoder.get(), codec, nullptr), 0);

  std::ifstream in(file, std::ios::binary);
  const media::AviFile layout = media::readAviFile(in);
  MsVideo1Picture ours(layout.pictures.width, layout.pictures.height);
  std::size_t frame = 0;
  std::vector<std::uint8_t> chunk;
  Av<AVPacket> packet(av_packet_alloc());
  Av<AVFrame> theirs(av_frame_alloc());
  while (av_read_frame(format.get(), packet.get()) >= 0) {
    const bool picture = packet->stream_index == stream;
    if (picture) {
      ASSERT_EQ(avcodec_send_packet(decoder.get(), packet.get()), 0);
    }
    av_packet_unref(packet.get());
    if (!picture) continue;
    while (avcodec_receive_frame(decoder.get(), theirs.get()) == 0) {
      ASSERT_LT(frame, layout.pictures.frames.size()) << "libav found more pictures";
      const media::AviChunk& c = layout.pictures.frames[frame];
      chunk.resize(c.size);
      in.seekg(static_cast<std::streamoff>(c.offset));
      in.read(reinterpret_cast<char*>(chunk.data()), c.size);
      ours.decode(chunk);
      ASSERT_EQ(theirs->width, ours.width());
      ASSERT_EQ(theirs->height, ours.height());
      int differing = 0;
      for (int y = 0; y < ours.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint16_t*>(theirs->data[0] + y * theirs->linesize[0]);
        for (int x = 0; x < ours.width(); ++x)
          differing += (row[x] & 0x7FFF) != ours.pixels()[static_cast<std::size_t>(y) * ours.width() + x];
      }
      ASSERT_EQ(differing, 0) << "frame " << frame;
      ++frame;
    }
  }
  EXPECT_EQ(frame, layout.pictures.frames.size());
}

}  // namespace
