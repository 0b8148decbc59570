#pragma once
// How long a Standard MIDI File plays. The mixer cannot say, so the length is
// taken from the file's own tempo map: the time of the last event of the
// longest track, with the tempo changes of every track applied (the way the
// synthesizer plays all tracks together, format 2 files included).
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace media {

// The bytes are not a well-formed Standard MIDI File; what() says why.
class MidiFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Playing time in milliseconds, rounded to the nearest.
std::int64_t midiLength(std::string_view smf);

// The playing time of a MIDI file on disk, as a sequencer opening it needs it;
// DeviceError saying why when the file cannot be read or is no MIDI file.
std::int64_t midiFileLength(const std::filesystem::path& file);

}  // namespace media
