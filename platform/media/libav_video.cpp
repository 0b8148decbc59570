// The video decoders' module: video files read with libavformat, pictures
// decoded with libavcodec and scaled with libswscale, sound converted to the
// mixer's format. Loaded at run time (video_codec.h).
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}
#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/audio_device.h"
#include "platform/media/device_error.h"
#include "platform/media/video_track.h"

namespace media {
namespace {

std::string avError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// Several of these functions take the address of a pointer in order to null it. Here that is the
// operator's own parameter, which is enough, since the unique_ptr gives up its pointer anyway.
struct AvDeleter {
  void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
  void operator()(AVCodecParameters* p) const { avcodec_parameters_free(&p); }
  void operator()(AVFrame* f) const { av_frame_free(&f); }
  void operator()(AVPacket* p) const { av_packet_free(&p); }
  void operator()(SwsContext* s) const { sws_freeContext(s); }
  void operator()(SDL_AudioStream* s) const { SDL_FreeAudioStream(s); }
};
template <typename T>
using Av = std::unique_ptr<T, AvDeleter>;

// Each call gives a new context with its own decoding state, so several decoders can work from the
// same parameters.
Av<AVCodecContext> openDecoder(const AVCodecParameters& parameters) {
  const AVCodec* codec = avcodec_find_decoder(parameters.codec_id);
  if (!codec) throw DeviceError(std::string("no decoder for ") + avcodec_get_name(parameters.codec_id));
  Av<AVCodecContext> c(avcodec_alloc_context3(codec));
  if (avcodec_parameters_to_context(c.get(), &parameters) < 0 || avcodec_open2(c.get(), codec, nullptr) < 0)
    throw DeviceError(std::string("the ") + avcodec_get_name(parameters.codec_id) + " stream cannot be decoded");
  return c;
}

// One decoded sound frame as interleaved float stereo (a mono track on both sides).
void appendStereo(const AVFrame& f, std::vector<float>& out) {
  const int channels = f.ch_layout.nb_channels;
  const auto format = static_cast<AVSampleFormat>(f.format);
  const bool planar = av_sample_fmt_is_planar(format);
  const auto sample = [&](int i, int ch) -> float {
    // Clamping the channel gives a mono track's only channel to both sides. Of a track with more
    // than two channels, only the first two are heard.
    const int c = std::min(ch, channels - 1);
    const std::uint8_t* base = planar ? f.extended_data[c] : f.extended_data[0];
    // Planar sound has one array per channel; packed sound has one array in all, where sample 3 of
    // channel 1 in a stereo track is at 3 * 2 + 1 = 7.
    const int index = planar ? i : i * channels + c;
    switch (av_get_packed_sample_fmt(format)) {
      // Unsigned 8-bit sound has its silence at 128, so 0 becomes -1.0 and 128 becomes 0.0.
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
  // The converter holds back samples while it waits for more input. Flushing releases them;
  // otherwise the size asked for next would leave out the end of the track.
  SDL_AudioStreamFlush(stream.get());
  std::vector<std::uint8_t> out(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())));
  const int got = SDL_AudioStreamGet(stream.get(), out.data(), static_cast<int>(out.size()));
  // SDL returns -1 on failure, which becomes an empty track here.
  out.resize(static_cast<std::size_t>(std::max(got, 0)));
  return out;
}

// Declared ahead because the two classes need each other: the pictures hold their track, and the
// track creates pictures.
class LibavTrack;

// A decoder over the track's packets, keeping the last picture it gave and the one after it.
class LibavPictures final : public PictureDecoder {
 public:
  explicit LibavPictures(std::shared_ptr<const LibavTrack> track);

  bool seek(Millis at) override;
  std::int64_t index() const override { return currentIndex_; }
  // The picture decoded to learn its time stays in ahead_, so the next seek() takes it from there
  // and nothing is decoded twice.
  std::optional<Millis> nextDue() override {
    if (!haveAhead_ && !decodeNext()) return std::nullopt;
    return timeOf(*ahead_);
  }
  const std::vector<std::uint32_t>& scaled(int width, int height) override;

 private:
  Millis timeOf(const AVFrame& f) const;
  bool decodeNext();
  void restart(Millis at);

  // Must stay declared before codec_, whose initializer reads the parameters through it. Sharing
  // ownership also keeps the packets alive for as long as a decoder uses them.
  std::shared_ptr<const LibavTrack> track_;
  Av<AVCodecContext> codec_;
  std::size_t nextPacket_ = 0;
  Av<AVFrame> current_{av_frame_alloc()};
  Av<AVFrame> ahead_{av_frame_alloc()};
  bool haveCurrent_ = false;
  bool haveAhead_ = false;
  std::int64_t currentIndex_ = -1;  // counts pictures since the file's start, to tell a new one
  std::int64_t aheadIndex_ = -1;
  Av<SwsContext> scaler_;
  std::vector<std::uint32_t> scaled_;
};

class LibavTrack final : public VideoTrack, public std::enable_shared_from_this<LibavTrack> {
 public:
  Millis picturesEnd() const override { return end_; }
  std::shared_ptr<const std::vector<std::uint8_t>> sound() const override { return sound_; }
  // shared_from_this() needs a track that a shared_ptr already owns, so tracks are made with
  // make_shared. Each decoder has its own position and codec and only reads the shared packets.
  std::unique_ptr<PictureDecoder> pictures() const override {
    return std::make_unique<LibavPictures>(shared_from_this());
  }

  void read(const std::filesystem::path& file);

  Av<AVCodecParameters> parameters{avcodec_parameters_alloc()};
  std::vector<Av<AVPacket>> packets;  // every compressed picture, in decoding order
  AVRational timeBase{1, 1000};

 private:
  Millis end_ = 0;
  std::shared_ptr<const std::vector<std::uint8_t>> sound_;
};

void LibavTrack::read(const std::filesystem::path& file) {
  AVFormatContext* raw = nullptr;
  if (const int r = avformat_open_input(&raw, file.c_str(), nullptr, nullptr); r < 0)
    throw DeviceError("the video cannot be read: " + avError(r));
  // Owned only from here on, because avformat_open_input frees the context itself when it fails.
  Av<AVFormatContext> format(raw);
  if (avformat_find_stream_info(format.get(), nullptr) < 0) throw DeviceError("the video's streams cannot be read");
  const int video = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (video < 0) throw DeviceError("the file holds no picture stream");
  // A negative result only means that there is no sound, which is no error: soundCodec and sound_
  // then stay null.
  const int sound = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, video, nullptr, 0);
  if (avcodec_parameters_copy(parameters.get(), format->streams[video]->codecpar) < 0)
    throw DeviceError("the video's streams cannot be read");
  openDecoder(*parameters);  // a picture stream we cannot decode fails here, not when it plays
  timeBase = format->streams[video]->time_base;
  // A sound stream that has no working decoder makes the whole read fail, just as a picture stream
  // does.
  Av<AVCodecContext> soundCodec = sound >= 0 ? openDecoder(*format->streams[sound]->codecpar) : nullptr;

  // Sound already in the mixer's format (as the game's intro is) is copied as
  // it is; anything else goes through float and SDL's converter.
  std::vector<float> stereo;
  std::vector<std::uint8_t> direct;
  // AV_SAMPLE_FMT_S16 is the interleaved layout. Planar 16-bit sound does not match and takes the
  // way through float.
  const bool mixerFormat = soundCodec && soundCodec->sample_rate == AudioDevice::kFrequency &&
                           soundCodec->ch_layout.nb_channels == AudioDevice::kChannels &&
                           soundCodec->sample_fmt == AV_SAMPLE_FMT_S16;
  Av<AVFrame> frame(av_frame_alloc());
  const auto drainSound = [&] {
    // One packet can give several frames or none, so frames are taken until the decoder has no
    // more to give.
    while (avcodec_receive_frame(soundCodec.get(), frame.get()) == 0) {
      if (mixerFormat && frame->format == AV_SAMPLE_FMT_S16 && frame->ch_layout.nb_channels == AudioDevice::kChannels)
        direct.insert(direct.end(), frame->data[0], frame->data[0] + frame->nb_samples * AudioDevice::kChannels * 2);
      else
        appendStereo(*frame, stereo);
    }
  };
  for (;;) {
    Av<AVPacket> packet(av_packet_alloc());
    if (av_read_frame(format.get(), packet.get()) < 0) break;
    if (packet->stream_index == video) {
      // Packets come in decoding order, so the last one read need not be the last one shown; hence
      // the maximum. A missing duration counts as one tick. With a time base of 1/25, a packet at
      // 249 lasting 1 ends at 250 ticks, or 10000 ms.
      if (packet->pts != AV_NOPTS_VALUE)
        end_ = std::max<Millis>(end_, av_rescale_q(packet->pts + std::max<std::int64_t>(packet->duration, 1), timeBase,
                                                   AVRational{1, 1000}));
      packets.push_back(std::move(packet));
    } else if (packet->stream_index == sound) {
      // A packet the decoder refuses is passed over, so damage costs that piece of sound and not
      // the whole video.
      if (avcodec_send_packet(soundCodec.get(), packet.get()) == 0) drainSound();
    }
  }
  if (packets.empty()) throw DeviceError("the file holds no pictures");
  if (soundCodec) {
    // The null packet tells the decoder that no more input comes, so it hands out the frames it
    // still holds.
    avcodec_send_packet(soundCodec.get(), nullptr);
    drainSound();
    sound_ = std::make_shared<const std::vector<std::uint8_t>>(
        stereo.empty() ? std::move(direct) : toMixerFormat(stereo, soundCodec->sample_rate));
  }
}

LibavPictures::LibavPictures(std::shared_ptr<const LibavTrack> track)
    : track_(std::move(track)), codec_(openDecoder(*track_->parameters)) {}

Millis LibavPictures::timeOf(const AVFrame& f) const {
  // The decoder's own estimate comes first, as it can fill in for timestamps the file lacks. A
  // picture with no time at all counts as due at 0.
  const std::int64_t pts = f.best_effort_timestamp == AV_NOPTS_VALUE ? f.pts : f.best_effort_timestamp;
  return pts == AV_NOPTS_VALUE ? 0 : av_rescale_q(pts, track_->timeBase, AVRational{1, 1000});
}

// Decodes the next picture into ahead_; false at the end of the stream.
bool LibavPictures::decodeNext() {
  for (;;) {
    // Asks for a picture first and sends a packet only on EAGAIN. A codec that reorders pictures
    // may need several packets before it gives the first one, so the loop goes on until a picture,
    // the end or an error comes.
    const int r = avcodec_receive_frame(codec_.get(), ahead_.get());
    if (r == 0) {
      // Numbered from the current picture, because ahead_ becomes current only when seek() swaps
      // it in.
      aheadIndex_ = currentIndex_ + 1;
      return haveAhead_ = true;
    }
    if (r == AVERROR_EOF) return haveAhead_ = false;
    if (r != AVERROR(EAGAIN)) throw DeviceError("a picture cannot be decoded: " + avError(r));
    if (nextPacket_ < track_->packets.size()) {
      const int s = avcodec_send_packet(codec_.get(), track_->packets[nextPacket_++].get());
      // Invalid data in a packet is tolerated, and decoding goes on with the next packet; other
      // errors end it.
      if (s < 0 && s != AVERROR_INVALIDDATA) throw DeviceError("a picture cannot be decoded: " + avError(s));
    } else {
      avcodec_send_packet(codec_.get(), nullptr);  // drain
    }
  }
}

// Starts decoding again from the last key frame at or before `at`.
void LibavPictures::restart(Millis at) {
  // Packet 0 is the fallback when no key frame is found up to `at`.
  std::size_t key = 0;
  std::int64_t index = 0, keyIndex = 0;
  for (std::size_t i = 0; i < track_->packets.size(); ++i) {
    const AVPacket& p = *track_->packets[i];
    const Millis t = p.pts == AV_NOPTS_VALUE ? 0 : av_rescale_q(p.pts, track_->timeBase, AVRational{1, 1000});
    // Stopping at the first later packet can at worst pick an earlier key frame than necessary,
    // and seek() decodes forward from there to the right picture.
    if (t > at) break;
    if (p.flags & AV_PKT_FLAG_KEY) key = i, keyIndex = index;
    ++index;
  }
  // Discards pictures left from the old position. It also lets a decoder that was drained at the
  // end of the stream take packets again.
  avcodec_flush_buffers(codec_.get());
  nextPacket_ = key;
  haveCurrent_ = haveAhead_ = false;
  // One less than the key frame's number, as decodeNext() adds one: a key frame at index 12 sets
  // 11 here, and the first picture decoded gets 12.
  currentIndex_ = keyIndex - 1;
}

bool LibavPictures::seek(Millis at) {
  // The decoder only runs forward, so going back means starting again from a key frame. Going
  // forward decodes every picture in between, since later ones may be built on them.
  if (haveCurrent_ && timeOf(*current_) > at) restart(at);
  // A decoder that has not been used yet jumps straight to the key frame nearest before `at`,
  // without decoding the file from its start.
  if (!haveCurrent_ && currentIndex_ < 0 && nextPacket_ == 0) restart(at);
  bool changed = false;
  for (;;) {
    if (!haveAhead_ && !decodeNext()) break;
    // With no current picture the first one decoded is taken even if it is due later than `at`, so
    // there is something to show. With pictures at 0, 40 and 80 ms, a first seek to 50 ends with
    // 40 current and 80 ahead; a seek to 70 then changes nothing and returns false.
    if (haveCurrent_ && timeOf(*ahead_) > at) break;
    // Swapping the pointers avoids copying pixels, and the old picture's frame is reused for the
    // next one decoded.
    std::swap(current_, ahead_);
    currentIndex_ = aheadIndex_;
    haveCurrent_ = true;
    haveAhead_ = false;
    changed = true;
  }
  return changed;
}

// Needs a current picture, so a seek() must have found one first. The reference is to a member
// that the next call overwrites.
const std::vector<std::uint32_t>& LibavPictures::scaled(int width, int height) {
  const AVFrame& f = *current_;
  // sws_getCachedContext returns the same context while sizes and format are unchanged, and
  // otherwise frees it and makes another. Ownership is therefore released first, or the old
  // context would be freed twice.
  scaler_.reset(sws_getCachedContext(scaler_.release(), f.width, f.height, static_cast<AVPixelFormat>(f.format), width,
                                     height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (!scaler_) throw DeviceError("the picture cannot be scaled");
  scaled_.assign(static_cast<std::size_t>(width) * height, 0xFF000000u);
  std::uint8_t* dst[] = {reinterpret_cast<std::uint8_t*>(scaled_.data())};
  const int dstStride[] = {width * 4};
  sws_scale(scaler_.get(), f.data, f.linesize, 0, f.height, dst, dstStride);
  // Sets the top byte, the alpha of each pixel, to full whatever the scaler wrote there, so the
  // picture is opaque.
  for (auto& p : scaled_) p |= 0xFF000000u;
  return scaled_;
}

class LibavCodec final : public VideoCodec {
 public:
  std::shared_ptr<const VideoTrack> read(const std::filesystem::path& file) const override {
    auto track = std::make_shared<LibavTrack>();
    track->read(file);
    // The first picture must decode, or the file is no video we can show.
    if (!track->pictures()->seek(0)) throw DeviceError("the first picture cannot be decoded");
    return track;
  }
};

}  // namespace
}  // namespace media

// C linkage keeps the name unmangled, so it can be looked up by name in the loaded module, and the
// visibility attribute exports it. The codec is a static object: the caller gets a pointer to it
// and must not delete it.
extern "C" __attribute__((visibility("default"))) const media::VideoCodec* trvl_video_codec() {
  static const media::LibavCodec codec;
  return &codec;
}
