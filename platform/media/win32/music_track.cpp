// MIDI on Windows through MCI's sequencer: the system sequences the file and
// sounds it on its own synthesizer, so the track needs no thread or timer of
// ours. A machine without a MIDI output gets no track (the music then keeps
// its time in silence).
#include "platform/media/music_track.h"

#include <windows.h>
#include <mmsystem.h>

#include <string>

#include "platform/media/device_error.h"

namespace media {
namespace {

std::string mciError(MCIERROR e) {
  char text[256] = {};
  if (!mciGetErrorStringA(e, text, sizeof text)) return "MCI error " + std::to_string(e);
  return text;
}

[[noreturn]] void cannotPlay(MCIERROR e) { throw DeviceError("the MIDI file cannot be played (" + mciError(e) + ")"); }

class SequencerTrack final : public MusicTrack {
 public:
  explicit SequencerTrack(MCIDEVICEID id) : id_(id) {}
  ~SequencerTrack() override { mciSendCommandW(id_, MCI_CLOSE, MCI_WAIT, 0); }
  SequencerTrack(const SequencerTrack&) = delete;
  SequencerTrack& operator=(const SequencerTrack&) = delete;

  void playFromStart() override {
    send(MCI_SEEK, MCI_SEEK_TO_START);
    play();
  }
  // The sequencer keeps its place when stopped, and play goes on from there;
  // a stopped track's mode is the same as a finished one's, hence the flag.
  void pause() override {
    send(MCI_STOP, 0);
    paused_ = true;
  }
  void resume() override { play(); }
  void halt() override {
    send(MCI_STOP, 0);
    paused_ = false;
  }
  bool playing() const override {
    if (paused_) return true;
    MCI_STATUS_PARMS status{};
    status.dwItem = MCI_STATUS_MODE;
    if (mciSendCommandW(id_, MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&status)) != 0)
      return false;
    return status.dwReturn == MCI_MODE_PLAY;
  }

 private:
  void play() {
    MCI_PLAY_PARMS parms{};
    // Without MCI_WAIT: the call returns while the track plays.
    if (const MCIERROR e = mciSendCommandW(id_, MCI_PLAY, 0, reinterpret_cast<DWORD_PTR>(&parms))) cannotPlay(e);
    paused_ = false;
  }
  void send(UINT command, DWORD flags) {
    MCI_GENERIC_PARMS parms{};
    mciSendCommandW(id_, command, flags | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&parms));
  }

  MCIDEVICEID id_;
  bool paused_ = false;
};

}  // namespace

std::unique_ptr<MusicTrack> MusicTrack::load(const std::filesystem::path& file) {
  if (midiOutGetNumDevs() == 0) return nullptr;
  const std::wstring name = file.wstring();
  MCI_OPEN_PARMSW open{};
  open.lpstrDeviceType = L"sequencer";
  open.lpstrElementName = name.c_str();
  if (const MCIERROR e =
          mciSendCommandW(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&open))) {
    if (e == MCIERR_SEQ_NOMIDIPRESENT) return nullptr;
    cannotPlay(e);
  }
  auto track = std::make_unique<SequencerTrack>(open.wDeviceID);
  MCI_SET_PARMS set{};
  set.dwTimeFormat = MCI_FORMAT_MILLISECONDS;
  mciSendCommandW(open.wDeviceID, MCI_SET, MCI_SET_TIME_FORMAT | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&set));
  return track;
}

}  // namespace media
