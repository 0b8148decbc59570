#include "platform/media/video_device.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/media/device_error.h"

namespace media {
namespace {

std::string avError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

struct AvDeleter {
  void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
  void operator()(AVFrame* f) const { av_frame_free(&f); }
  void operator()(AVPacket* p) const { av_packet_free(&p); }
  void operator()(SwsContext* s) const { sws_freeContext(s); }
  void operator()(SDL_AudioStream* s) const { SDL_FreeAudioStream(s); }
};
template <typename T>
using Av = std::unique_ptr<T, AvDeleter>;

Av<AVCodecContext> openDecoder(const AVStream* stream) {
  const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
  if (!codec) throw DeviceError(std::string("no decoder for ") + avcodec_get_name(stream->codecpar->codec_id));
  Av<AVCodecContext> c(avcodec_alloc_context3(codec));
  if (avcodec_parameters_to_context(c.get(), stream->codecpar) < 0 || avcodec_open2(c.get(), codec, nullptr) < 0)
    throw DeviceError(std::string("the ") + avcodec_get_name(stream->codecpar->codec_id) + " stream cannot be decoded");
  return c;
}

// One decoded sound frame as interleaved float stereo (a mono track on both sides).
void appendStereo(const AVFrame& f, std::vector<float>& out) {
  const int channels = f.ch_layout.nb_channels;
  const auto format = static_cast<AVSampleFormat>(f.format);
  const bool planar = av_sample_fmt_is_planar(format);
  const auto sample = [&](int i, int ch) -> float {
    const int c = std::min(ch, channels - 1);
    const std::uint8_t* base = planar ? f.extended_data[c] : f.extended_data[0];
    const int index = planar ? i : i * channels + c;
    switch (av_get_packed_sample_fmt(format)) {
      case AV_SAMPLE_FMT_U8: return (base[index] - 128) / 128.0f;
      case AV_SAMPLE_FMT_S16: return reinterpret_cast<const std::int16_t*>(base)[index] / 32768.0f;
      case AV_SAMPLE_FMT_S32: return static_cast<float>(reinterpret_cast<const std::int32_t*>(base)[index] / 2147483648.0);
      case AV_SAMPLE_FMT_FLT: return reinterpret_cast<const float*>(base)[index];
      case AV_SAMPLE_FMT_DBL: return static_cast<float>(reinterpret_cast<const double*>(base)[index]);
      default: throw DeviceError("the sound track's sample format is not supported");
    }
  };
  for (int i = 0; i < f.nb_samples; ++i) {
    out.push_back(sample(i, 0));
    out.push_back(sample(i, 1));
  }
}

// The whole sound track in the mixer's format.
std::vector<std::uint8_t> toMixerFormat(const std::vector<float>& stereo, int rate) {
  Av<SDL_AudioStream> stream(SDL_NewAudioStream(AUDIO_F32SYS, 2, rate, AUDIO_S16SYS, AudioDevice::kChannels,
                                                AudioDevice::kFrequency));
  if (!stream) throw DeviceError(std::string("the sound track cannot be converted (") + SDL_GetError() + ")");
  if (!stereo.empty() &&
      SDL_AudioStreamPut(stream.get(), stereo.data(), static_cast<int>(stereo.size() * sizeof(float))) != 0)
    throw DeviceError(std::string("the sound track cannot be converted (") + SDL_GetError() + ")");
  SDL_AudioStreamFlush(stream.get());
  std::vector<std::uint8_t> out(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())));
  const int got = SDL_AudioStreamGet(stream.get(), out.data(), static_cast<int>(out.size()));
  out.resize(static_cast<std::size_t>(std::max(got, 0)));
  return out;
}

}  // namespace

// The picture stream: every compressed packet in decoding order, a decoder,
// and the last picture it gave and the one after it.
struct VideoDevice::Decoder {
  Av<AVCodecContext> codec;
  std::vector<Av<AVPacket>> packets;
  AVRational timeBase{1, 1000};
  std::size_t nextPacket = 0;
  Av<AVFrame> current{av_frame_alloc()};
  Av<AVFrame> ahead{av_frame_alloc()};
  bool haveCurrent = false;
  bool haveAhead = false;
  std::int64_t currentIndex = -1;  // counts pictures since the file's start, to tell a new one
  std::int64_t aheadIndex = -1;
  Av<SwsContext> scaler;
  std::vector<std::uint32_t> scaled;

  Millis timeOf(const AVFrame& f) const {
    const std::int64_t pts = f.best_effort_timestamp == AV_NOPTS_VALUE ? f.pts : f.best_effort_timestamp;
    return pts == AV_NOPTS_VALUE ? 0 : av_rescale_q(pts, timeBase, AVRational{1, 1000});
  }

  // Decodes the next picture into `ahead`; false at the end of the stream.
  bool decodeNext() {
    for (;;) {
      const int r = avcodec_receive_frame(codec.get(), ahead.get());
      if (r == 0) {
        aheadIndex = currentIndex + 1;
        return haveAhead = true;
      }
      if (r == AVERROR_EOF) return haveAhead = false;
      if (r != AVERROR(EAGAIN)) throw DeviceError("a picture cannot be decoded: " + avError(r));
      if (nextPacket < packets.size()) {
        const int s = avcodec_send_packet(codec.get(), packets[nextPacket++].get());
        if (s < 0 && s != AVERROR_INVALIDDATA) throw DeviceError("a picture cannot be decoded: " + avError(s));
      } else {
        avcodec_send_packet(codec.get(), nullptr);  // drain
      }
    }
  }

  // Starts decoding again from the last key frame at or before `at`.
  void restart(Millis at) {
    std::size_t key = 0;
    std::int64_t index = 0, keyIndex = 0;
    for (std::size_t i = 0; i < packets.size(); ++i) {
      const AVPacket& p = *packets[i];
      const Millis t = p.pts == AV_NOPTS_VALUE ? 0 : av_rescale_q(p.pts, timeBase, AVRational{1, 1000});
      if (t > at) break;
      if (p.flags & AV_PKT_FLAG_KEY) key = i, keyIndex = index;
      ++index;
    }
    avcodec_flush_buffers(codec.get());
    nextPacket = key;
    haveCurrent = haveAhead = false;
    currentIndex = keyIndex - 1;
  }

  // Moves to the picture due at `at`; true when that is another picture than before.
  bool seek(Millis at) {
    if (haveCurrent && timeOf(*current) > at) restart(at);
    if (!haveCurrent && currentIndex < 0 && nextPacket == 0) restart(at);
    bool changed = false;
    for (;;) {
      if (!haveAhead && !decodeNext()) break;
      if (haveCurrent && timeOf(*ahead) > at) break;
      std::swap(current, ahead);
      currentIndex = aheadIndex;
      haveCurrent = true;
      haveAhead = false;
      changed = true;
    }
    return changed;
  }

  const std::vector<std::uint32_t>& scale(int width, int height) {
    const AVFrame& f = *current;
    scaler.reset(sws_getCachedContext(scaler.release(), f.width, f.height, static_cast<AVPixelFormat>(f.format), width,
                                      height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler) throw DeviceError("the picture cannot be scaled");
    scaled.assign(static_cast<std::size_t>(width) * height, 0xFF000000u);
    std::uint8_t* dst[] = {reinterpret_cast<std::uint8_t*>(scaled.data())};
    const int dstStride[] = {width * 4};
    sws_scale(scaler.get(), f.data, f.linesize, 0, f.height, dst, dstStride);
    for (auto& p : scaled) p |= 0xFF000000u;
    return scaled;
  }
};

VideoDevice::VideoDevice(AudioDevice& audio, const std::filesystem::path& file)
    : audio_(&audio), decoder_(std::make_unique<Decoder>()) {
  AVFormatContext* raw = nullptr;
  if (const int r = avformat_open_input(&raw, file.c_str(), nullptr, nullptr); r < 0)
    throw DeviceError("the video cannot be read: " + avError(r));
  Av<AVFormatContext> format(raw);
  if (avformat_find_stream_info(format.get(), nullptr) < 0) throw DeviceError("the video's streams cannot be read");
  const int video = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (video < 0) throw DeviceError("the file holds no picture stream");
  const int sound = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, video, nullptr, 0);
  decoder_->codec = openDecoder(format->streams[video]);
  decoder_->timeBase = format->streams[video]->time_base;
  Av<AVCodecContext> soundCodec = sound >= 0 ? openDecoder(format->streams[sound]) : nullptr;

  // Sound already in the mixer's format (as the game's intro is) is copied as
  // it is; anything else goes through float and SDL's converter.
  std::vector<float> stereo;
  std::vector<std::uint8_t> direct;
  const bool mixerFormat = soundCodec && soundCodec->sample_rate == AudioDevice::kFrequency &&
                           soundCodec->ch_layout.nb_channels == AudioDevice::kChannels &&
                           soundCodec->sample_fmt == AV_SAMPLE_FMT_S16;
  Av<AVFrame> frame(av_frame_alloc());
  const auto drainSound = [&] {
    while (avcodec_receive_frame(soundCodec.get(), frame.get()) == 0) {
      if (mixerFormat && frame->format == AV_SAMPLE_FMT_S16 && frame->ch_layout.nb_channels == AudioDevice::kChannels)
        direct.insert(direct.end(), frame->data[0], frame->data[0] + frame->nb_samples * AudioDevice::kChannels * 2);
      else
        appendStereo(*frame, stereo);
    }
  };
  Millis end = 0;
  for (;;) {
    Av<AVPacket> packet(av_packet_alloc());
    if (av_read_frame(format.get(), packet.get()) < 0) break;
    if (packet->stream_index == video) {
      if (packet->pts != AV_NOPTS_VALUE)
        end = std::max<Millis>(end, av_rescale_q(packet->pts + std::max<std::int64_t>(packet->duration, 1),
                                                 decoder_->timeBase, AVRational{1, 1000}));
      decoder_->packets.push_back(std::move(packet));
    } else if (packet->stream_index == sound) {
      if (avcodec_send_packet(soundCodec.get(), packet.get()) == 0) drainSound();
    }
  }
  if (decoder_->packets.empty()) throw DeviceError("the file holds no pictures");
  if (soundCodec) {
    avcodec_send_packet(soundCodec.get(), nullptr);
    drainSound();
    sound_ = std::make_unique<WaveDevice>(
        audio, stereo.empty() ? std::move(direct) : toMixerFormat(stereo, soundCodec->sample_rate));
  }
  length_ = std::max(end, sound_ ? sound_->length() : 0);
  // The first picture must decode, or the file is no video we can show.
  if (!decoder_->seek(0)) throw DeviceError("the first picture cannot be decoded");
}

VideoDevice::~VideoDevice() = default;

void VideoDevice::play() {
  if (clock_.running()) return;
  const Millis now = SDL_GetTicks64();
  // The sound always starts where the pictures stand.
  if (const Millis at = position(); sound_ && at < sound_->length()) {
    // The pictures never wait for the sound device: the sound joins them later.
    if (audio_->ready())
      sound_->playFrom(at);
    else
      soundWaiting_ = true;
  }
  clock_.start(now);
}

void VideoDevice::settle() {
  if (!soundWaiting_) return;
  try {
    if (!audio_->ready()) return;
    soundWaiting_ = false;
    sound_->playFrom(position());
  } catch (const DeviceError&) {
    // The pictures go on without their sound.
    soundWaiting_ = false;
  }
}

void VideoDevice::stop() {
  soundWaiting_ = false;
  if (!clock_.running()) return;
  const Millis at = position();
  if (sound_) sound_->stop();
  clock_.freeze(at);
}

void VideoDevice::rewind() {
  soundWaiting_ = false;
  if (sound_) sound_->rewind();
  clock_.freeze(0);
}

Millis VideoDevice::position() const {
  return std::min<Millis>(clock_.elapsed(clock_.running() ? SDL_GetTicks64() : 0), length_);
}

std::optional<Millis> VideoDevice::present(VideoSink& sink, const DisplayRect& rect) {
  settle();
  const Millis at = position();
  decoder_->seek(at);
  if (rect.width > 0 && rect.height > 0 &&
      (decoder_->currentIndex != shownFrame_ || shownOn_ != &sink || !(shownRect_ == rect))) {
    const auto& pixels = decoder_->scale(rect.width, rect.height);
    sink.showFrame(pixels.data(), rect.width, rect.height, rect.x, rect.y);
    shownFrame_ = decoder_->currentIndex;
    shownOn_ = &sink;
    shownRect_ = rect;
  }
  if (!clock_.running() || at >= length_) return std::nullopt;
  if (!decoder_->haveAhead && !decoder_->decodeNext()) return length_ - at;  // the end is due next
  return std::max<Millis>(decoder_->timeOf(*decoder_->ahead) - at, 0);
}

}  // namespace media
