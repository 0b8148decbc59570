// The effects' output on Windows: a wave output (waveOut) in the device's
// format, fed by a thread of its own. A few short buffers take turns: each one
// the output has played is mixed again and queued behind the others, so a
// sound starts within about three buffers of its hover or click. The thread
// waits on the event the output sets for each played buffer, so it wakes only
// while the output is open, which is only while sounds play. The feeder is a
// sys::Worker with one job that lasts as long as the output: it has nothing
// for the user-interface thread, so no completion is posted.
#include "platform/media/effects_output.h"

#include <windows.h>
#include <mmsystem.h>

#include <array>
#include <atomic>
#include <string>
#include <vector>

#include "platform/media/audio_device.h"
#include "platform/media/device_error.h"
#include "platform/sys/worker.h"

namespace media {
namespace {

constexpr int kFrameBytes = AudioDevice::kChannels * 2;
// About 8 ms each at 44.1 kHz.
constexpr DWORD kBufferBytes = 352 * kFrameBytes;
constexpr std::size_t kBuffers = 3;

std::string waveError(MMRESULT r) {
  char text[MAXERRORLENGTH] = {};
  if (waveOutGetErrorTextA(r, text, MAXERRORLENGTH) != MMSYSERR_NOERROR) return "error " + std::to_string(r);
  return text;
}

}  // namespace

// The open output, wave or silent, and its feeder; ending it ends the feeder
// first (which never waits while it holds the voices' lock), then the output.
struct EffectsOutput::Output {
  HWAVEOUT wave = nullptr;  // none when silent
  // Set by the output for each buffer it has played, and to end the feeder.
  HANDLE played = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  std::array<WAVEHDR, kBuffers> headers{};
  std::array<std::array<char, kBufferBytes>, kBuffers> blocks{};
  std::atomic<bool> ending = false;
  sys::Worker feeder;  // last: idle until open() gives it its one job

  Output() {
    if (!played) throw DeviceError("no sound device can be opened (no event for the sound output)");
  }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  ~Output() {
    ending = true;
    SetEvent(played);
    feeder.stop();
    if (wave) {
      waveOutReset(wave);
      for (WAVEHDR& h : headers) waveOutUnprepareHeader(wave, &h, sizeof h);
      waveOutClose(wave);
    }
    CloseHandle(played);
  }

  // Mixes `h` anew and queues it.
  void refill(EffectsOutput& owner, WAVEHDR& h) {
    EffectsOutput::mixInto(&owner, reinterpret_cast<std::uint8_t*>(h.lpData), static_cast<int>(h.dwBufferLength));
    waveOutWrite(wave, &h, sizeof h);
  }

  void feed(EffectsOutput& owner) {
    while (WaitForSingleObject(played, INFINITE) == WAIT_OBJECT_0 && !ending)
      for (WAVEHDR& h : headers)
        if (h.dwFlags & WHDR_DONE) refill(owner, h);
  }

  // Without an output: the voices move on as the time passes, a buffer's
  // worth at a time, until close() sets the event.
  void drain(EffectsOutput& owner) {
    const ULONGLONG start = GetTickCount64();
    ULONGLONG done = 0;  // frames
    std::vector<std::uint8_t> scratch;
    while (WaitForSingleObject(played, kBufferBytes / kFrameBytes * 1000 / AudioDevice::kFrequency) == WAIT_TIMEOUT) {
      const ULONGLONG due = (GetTickCount64() - start) * AudioDevice::kFrequency / 1000;
      if (due <= done) continue;
      scratch.resize(static_cast<std::size_t>(due - done) * kFrameBytes);
      EffectsOutput::mixInto(&owner, scratch.data(), static_cast<int>(scratch.size()));
      done = due;
    }
  }
};

EffectsOutput::EffectsOutput() = default;
EffectsOutput::~EffectsOutput() { close(); }

void EffectsOutput::open() {
  if (isOpen()) return;
  auto out = std::make_unique<Output>();
  WAVEFORMATEX format{};
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = AudioDevice::kChannels;
  format.nSamplesPerSec = AudioDevice::kFrequency;
  format.wBitsPerSample = 16;
  format.nBlockAlign = kFrameBytes;
  format.nAvgBytesPerSec = AudioDevice::kFrequency * kFrameBytes;
  const MMRESULT r = waveOutOpen(&out->wave, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(out->played), 0,
                                 CALLBACK_EVENT);
  if (r != MMSYSERR_NOERROR) throw DeviceError("no sound device can be opened (" + waveError(r) + ")");
  for (std::size_t i = 0; i < kBuffers; ++i) {
    WAVEHDR& h = out->headers[i];
    h.lpData = out->blocks[i].data();
    h.dwBufferLength = kBufferBytes;
    waveOutPrepareHeader(out->wave, &h, sizeof h);
  }
  Output& o = *out;
  output_ = std::move(out);
  for (WAVEHDR& h : o.headers) o.refill(*this, h);
  o.feeder.submit([this, &o] { o.feed(*this); });
}

void EffectsOutput::openSilent() {
  if (isOpen()) return;
  output_ = std::make_unique<Output>();
  Output& o = *output_;
  o.feeder.submit([this, &o] { o.drain(*this); });
}

void EffectsOutput::close() {
  output_.reset();
  const std::lock_guard lock(mutex_);
  for (Voice& v : voices_) v = Voice{};
}

}  // namespace media
