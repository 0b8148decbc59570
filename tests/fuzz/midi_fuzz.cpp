// Fuzz target for the MIDI reader that gives a track its length: any bytes
// either read as a Standard MIDI File of a playing time no less than zero, or
// are refused with the reason.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/media/midi_length.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    if (media::midiLength(std::string_view(reinterpret_cast<const char*>(data), size)) < 0) std::abort();
  } catch (const media::MidiFormatError&) {
  }
  return 0;
}
