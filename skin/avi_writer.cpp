#include "skin/avi_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

namespace skin {
namespace {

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
  void operator()(SwsContext* s) const { sws_freeContext(s); }
};
template <typename T>
using Owned = std::unique_ptr<T, Deleters>;

struct Output {
  AVFormatContext* format = nullptr;
  ~Output() {
    if (!format) return;
    if (format->pb) avio_closep(&format->pb);
    avformat_free_context(format);
  }
};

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
    if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return;
    check(r, "encoding");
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
    auto vc = open_encoder(
        AV_CODEC_ID_MPEG4,
        [&](AVCodecContext* c) {
          c->width = video.width;
          c->height = video.height;
          c->time_base = {1, video.fps};
          c->framerate = {video.fps, 1};
          c->pix_fmt = AV_PIX_FMT_YUV420P;
          c->gop_size = video.fps;
          c->max_b_frames = 0;
          c->flags |= AV_CODEC_FLAG_QSCALE;
          c->global_quality = FF_QP2LAMBDA * 2;
        },
        out.format, vs);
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

    Owned<AVFrame> picture(av_frame_alloc());
    picture->format = vc->pix_fmt;
    picture->width = video.width;
    picture->height = video.height;
    check(av_frame_get_buffer(picture.get(), 0), "allocating a picture");
    Owned<SwsContext> convert(sws_getContext(video.width, video.height, AV_PIX_FMT_BGRA, video.width, video.height,
                                             vc->pix_fmt, SWS_BICUBIC | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr,
                                             nullptr, nullptr));
    Owned<AVFrame> sound(av_frame_alloc());
    const int per_frame = rate / video.fps;
    Owned<AVPacket> packet(av_packet_alloc());
    const std::size_t total_samples = stereo.size() / 2;
    for (int n = 0; n < video.frames; ++n) {
      const std::vector<std::uint32_t> pixels = video.frame(n);
      check(av_frame_make_writable(picture.get()), "picture buffer");
      const std::uint8_t* src[] = {reinterpret_cast<const std::uint8_t*>(pixels.data())};
      const int src_stride[] = {video.width * 4};
      sws_scale(convert.get(), src, src_stride, 0, video.height, picture->data, picture->linesize);
      picture->pts = n;
      picture->quality = vc->global_quality;
      encode(vc.get(), picture.get(), vs, out.format, packet.get());

      const std::size_t first = static_cast<std::size_t>(n) * per_frame;
      if (first >= total_samples) continue;
      const int count = static_cast<int>(std::min<std::size_t>(per_frame, total_samples - first));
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
    encode(vc.get(), nullptr, vs, out.format, packet.get());
    encode(ac.get(), nullptr, as, out.format, packet.get());
    check(av_write_trailer(out.format), "finishing the file");
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  std::filesystem::remove(file);
  if (bytes.empty()) throw std::runtime_error("intro video: nothing was written");
  return bytes;
}

}  // namespace skin
