/*
 * Encodes a run of pictures and a stereo sound track into one AVI file and returns its bytes.
 * encode_avi writes to a temporary file through libavformat, then reads the file back and removes
 * it. The pictures go through MsVideo1Encoder straight into packets, while the sound goes through
 * a libavcodec PCM encoder by way of encode(). Each turn of the loop writes one picture and then
 * the sound that plays under it. A negative FFmpeg result becomes an exception in check(), and
 * Output and Owned free the FFmpeg objects on that path too.
 */
#include "skin/avi_writer.h"

#include "skin/msvideo1_encoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

namespace skin {
namespace {

// FFmpeg reports failure as a negative number; zero and positive results pass.
void check(int result, const char* what) {
  if (result < 0) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, text, sizeof text);
    throw std::runtime_error(std::string("intro video: ") + what + ": " + text);
  }
}

struct Deleters {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
  void operator()(AVFrame* f) const { av_frame_free(&f); }
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
template <typename T>
using Owned = std::unique_ptr<T, Deleters>;

// Closes the file before freeing the context that holds its handle. In encode_avi it is declared
// first in its block, so it goes last, after the encoder and the packet.
struct Output {
  AVFormatContext* format = nullptr;
  ~Output() {
    if (!format) return;
    if (format->pb) avio_closep(&format->pb);
    avformat_free_context(format);
  }
};

// setup must fill in the sample rate, format and time base before avcodec_open2, which fixes them.
// The stream's parameters are copied only afterwards, when the encoder has settled them.
Owned<AVCodecContext> open_encoder(AVCodecID id, const std::function<void(AVCodecContext*)>& setup, AVFormatContext* f,
                                   AVStream* stream) {
  const AVCodec* codec = avcodec_find_encoder(id);
  if (!codec) throw std::runtime_error(std::string("intro video: no encoder for ") + avcodec_get_name(id));
  Owned<AVCodecContext> c(avcodec_alloc_context3(codec));
  setup(c.get());
  c->flags |= AV_CODEC_FLAG_BITEXACT;  // the same bytes on every build
  if (f->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  check(avcodec_open2(c.get(), codec, nullptr), "opening the encoder");
  check(avcodec_parameters_from_context(stream->codecpar, c.get()), "stream parameters");
  stream->time_base = c->time_base;
  return c;
}

// Sends one frame (or the flush, with nullptr) and writes every packet it gives.
void encode(AVCodecContext* c, AVFrame* frame, AVStream* stream, AVFormatContext* f, AVPacket* packet) {
  check(avcodec_send_frame(c, frame), "encoding");
  for (;;) {
    const int r = avcodec_receive_packet(c, packet);
    // EAGAIN means the encoder wants another frame, EOF that the flush has drained it; neither is
    // an error.
    if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return;
    check(r, "encoding");
    // Writing the header may change the stream's time base, so it is read here for each packet and
    // not remembered.
    av_packet_rescale_ts(packet, c->time_base, stream->time_base);
    packet->stream_index = stream->index;
    check(av_interleaved_write_frame(f, packet), "writing");
  }
}

}  // namespace

std::vector<std::uint8_t> encode_avi(const AviVideo& video, const std::vector<std::int16_t>& stereo, int rate) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("trvl_intro_" + std::to_string(getpid()) + ".avi");
  {
    Output out;
    check(avformat_alloc_output_context2(&out.format, nullptr, "avi", nullptr), "creating the AVI writer");
    out.format->flags |= AVFMT_FLAG_BITEXACT;
    AVStream* vs = avformat_new_stream(out.format, nullptr);
    AVStream* as = avformat_new_stream(out.format, nullptr);
    // The pictures are coded here; libavformat only files them.
    MsVideo1Encoder pictures(video.width, video.height);
    // Only a request: the muxer may choose another base when the header is written, hence the
    // rescaling in the loop.
    vs->time_base = {1, video.fps};
    vs->avg_frame_rate = vs->r_frame_rate = {video.fps, 1};
    AVCodecParameters& vp = *vs->codecpar;
    vp.codec_type = AVMEDIA_TYPE_VIDEO;
    vp.codec_id = AV_CODEC_ID_MSVIDEO1;
    // The name Windows' own decoder is registered under.
    vp.codec_tag = MKTAG('C', 'R', 'A', 'M');
    vp.width = video.width;
    vp.height = video.height;
    vp.bits_per_coded_sample = 16;
    auto ac = open_encoder(
        AV_CODEC_ID_PCM_S16LE,
        [&](AVCodecContext* c) {
          c->sample_rate = rate;
          c->sample_fmt = AV_SAMPLE_FMT_S16;
          av_channel_layout_default(&c->ch_layout, 2);
          c->time_base = {1, rate};
        },
        out.format, as);
    check(avio_open(&out.format->pb, file.c_str(), AVIO_FLAG_WRITE), "creating the file");
    check(avformat_write_header(out.format, nullptr), "writing the header");

    Owned<AVFrame> sound(av_frame_alloc());
    const int per_frame = rate / video.fps;
    Owned<AVPacket> packet(av_packet_alloc());
    const std::size_t total_samples = stereo.size() / 2;
    for (int n = 0; n < video.frames; ++n) {
      // Frame 0 is always a key frame, which the later ones build on; with key_every 10 the next
      // are 10 and 20. key_every must not be zero.
      const bool key = n % video.key_every == 0;
      const std::vector<std::uint8_t> coded =
          pictures.encode(dither_to_15bit(video.frame(n), video.width, video.height), key);
      // A fresh buffer each time, as av_interleaved_write_frame takes over the previous one and
      // leaves the packet blank.
      check(av_new_packet(packet.get(), static_cast<int>(coded.size())), "allocating a picture");
      std::copy(coded.begin(), coded.end(), packet->data);
      packet->pts = packet->dts = n;
      packet->duration = 1;
      packet->flags = key ? AV_PKT_FLAG_KEY : 0;
      packet->stream_index = vs->index;
      av_packet_rescale_ts(packet.get(), AVRational{1, video.fps}, vs->time_base);
      check(av_interleaved_write_frame(out.format, packet.get()), "writing");

      const std::size_t first = static_cast<std::size_t>(n) * per_frame;
      if (first >= total_samples) continue;
      // With rate 22050 and 15 fps, per_frame is 1470. Given 3000 sample pairs, frame 2 starts at
      // 2940 and gets the last 60; frame 3 would start at 4410, so it has a picture but no sound.
      const int count = static_cast<int>(std::min<std::size_t>(per_frame, total_samples - first));
      // Drops the old buffer and resets the fields, so format, rate, count and layout must be set
      // again before a new buffer is requested.
      av_frame_unref(sound.get());
      sound->format = AV_SAMPLE_FMT_S16;
      sound->sample_rate = rate;
      sound->nb_samples = count;
      av_channel_layout_default(&sound->ch_layout, 2);
      check(av_frame_get_buffer(sound.get(), 0), "allocating sound");
      std::copy_n(stereo.data() + first * 2, static_cast<std::size_t>(count) * 2,
                  reinterpret_cast<std::int16_t*>(sound->data[0]));
      sound->pts = static_cast<std::int64_t>(first);
      encode(ac.get(), sound.get(), as, out.format, packet.get());
    }
    // The flush must come before the trailer, which completes the file.
    encode(ac.get(), nullptr, as, out.format, packet.get());
    check(av_write_trailer(out.format), "finishing the file");
  }
  // The block above has ended, so the file is closed and fully on disk before it is read.
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  std::filesystem::remove(file);
  if (bytes.empty()) throw std::runtime_error("intro video: nothing was written");
  return bytes;
}

}  // namespace skin
