#pragma once
// A WAV file read whole and converted into the device's format
// (AudioDevice::kFrequency, 16-bit native, AudioDevice::kChannels): SDL reads
// it on Linux, our own reader of uncompressed PCM on Windows.
#include <filesystem>

#include "platform/media/effects_output.h"

namespace media {

// Throws DeviceError with the reason when the file cannot be read or converted.
EffectsOutput::Samples readWaveFile(const std::filesystem::path& file);

}  // namespace media
