#include "platform/media/midi_length.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "media/media_files.h"

namespace {

using namespace testing_media;
using media::midiLength;

struct LengthCase {
  const char* name;
  std::string file;
  std::int64_t millis;
};

void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name; }

// The file with its header's track count (bytes 10 and 11) set to `count`.
std::string withTrackCount(std::string file, std::uint16_t count) {
  file[10] = static_cast<char>(count >> 8);
  file[11] = static_cast<char>(count & 0xFF);
  return file;
}
// The file with a chunk of another kind between its header and its tracks.
std::string withChunkAfterHeader(const std::string& file, const std::string& chunk) {
  return file.substr(0, 14) + chunk + file.substr(14);
}

class MidiLengthTest : public testing::TestWithParam<LengthCase> {};

TEST_P(MidiLengthTest, ComesFromTheTempoMap) { EXPECT_EQ(midiLength(GetParam().file), GetParam().millis); }

INSTANTIATE_TEST_SUITE_P(
    Files, MidiLengthTest,
    testing::Values(
        // 960 ticks at 480 per quarter and the default 120 bpm: two half-second beats.
        LengthCase{"DefaultTempo", smf(0, 480, {track({noteOn(0, 60), noteOff(960, 60), endOfTrack(0)})}), 1000},
        // 960 ticks at 500 000 us per quarter, then 960 at 250 000.
        LengthCase{"TwoTempos",
                   smf(0, 480,
                       {track({tempo(0, 500'000), noteOn(0, 60), tempo(960, 250'000), noteOff(960, 60),
                               endOfTrack(0)})}),
                   1500},
        // The tempo track of a format 1 file governs the notes of the others,
        // and the longest track sets the end: 240 ticks at 1 s per quarter,
        // then 240 at 0.5 s.
        LengthCase{"TempoTrackAppliesToTheLongestTrack",
                   smf(1, 480,
                       {track({tempo(0, 1'000'000), tempo(240, 500'000), endOfTrack(0)}),
                        track({noteOn(0, 60), noteOff(480, 60), endOfTrack(0)}),
                        track({noteOn(0, 64), noteOff(100, 64), endOfTrack(0)})}),
                   750},
        // Note events sharing one status byte.
        LengthCase{"RunningStatus",
                   smf(0, 96,
                       {track({noteOn(0, 60), event(96, {62, 100}), event(96, {60, 0}), event(96, {62, 0}),
                               endOfTrack(0)})}),
                   1500},
        // Text, sysex, program change and pitch bend of their various sizes are stepped over.
        LengthCase{"OtherEventsAreSkipped",
                   smf(0, 480,
                       {track({event(0, {0xFF, 0x03, 0x05, 'T', 'i', 't', 'l', 'e'}),
                               event(0, {0xF0, 0x03, 0x7E, 0x7F, 0xF7}), event(0, {0xC0, 5}),
                               event(480, {0xE0, 0x00, 0x40}), noteOn(0, 60), noteOff(480, 60),
                               endOfTrack(0)})}),
                   1000},
        // A tempo change at or after the last event does not stretch the track.
        LengthCase{"TempoChangeAtTheEndIsIgnored",
                   smf(0, 480, {track({noteOn(0, 60), noteOff(480, 60), tempo(0, 2'000'000), endOfTrack(0)})}),
                   500},
        // SMPTE timing, 25 frames of 40 ticks: one tick per millisecond, tempo ignored.
        LengthCase{"SmpteDivision",
                   smf(0, 0xE728, {track({tempo(0, 1'000'000), noteOn(0, 60), noteOff(1234, 60), endOfTrack(0)})}),
                   1234},
        // Chunks of unknown kinds are skipped; a track without an end marker
        // ends with its last event.
        LengthCase{"UnknownChunkAndNoEndMarker",
                   withChunkAfterHeader(smf(0, 480, {track({noteOn(0, 60), noteOff(240, 60)})}),
                                        chunk("XFIH", "whatever")),
                   250},
        // A header naming fewer tracks than there are: the others are not read.
        LengthCase{"TracksBeyondTheCount",
                   withTrackCount(smf(0, 480,
                                      {track({noteOn(0, 60), noteOff(480, 60), endOfTrack(0)}),
                                       track({noteOn(0, 60), noteOff(960, 60), endOfTrack(0)})}),
                                  1),
                   500}),
    [](const auto& info) { return info.param.name; });

struct BadCase {
  const char* name;
  std::string file;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class MidiFormatErrorTest : public testing::TestWithParam<BadCase> {};

TEST_P(MidiFormatErrorTest, IsReported) { EXPECT_THROW(midiLength(GetParam().file), media::MidiFormatError); }

std::string truncated(std::string file, std::size_t drop) { return file.substr(0, file.size() - drop); }

INSTANTIATE_TEST_SUITE_P(
    Files, MidiFormatErrorTest,
    testing::Values(BadCase{"NotMidi", std::string("RIFF\x24\0\0\0WAVEfmt ", 16)}, BadCase{"Empty", ""},
                    BadCase{"ChunkPastTheEnd", truncated(smf(0, 480, {track({noteOn(0, 60), endOfTrack(0)})}), 2)},
                    BadCase{"EventCutOff", smf(0, 480, {chunk("MTrk", event(0, {0x90, 60}))})},
                    BadCase{"DataWithoutStatus", smf(0, 480, {track({event(0, {60, 100}), endOfTrack(0)})})},
                    BadCase{"NoTracks", smf(0, 480, {})},
                    // The synthesizer would look for tracks that are not there and play silence.
                    BadCase{"FewerTracksThanTheHeaderSays",
                            withTrackCount(smf(1, 480, {track({noteOn(0, 60), noteOff(480, 60), endOfTrack(0)})}),
                                           0xFFFF)},
                    BadCase{"OneTrackShort",
                            withTrackCount(smf(1, 480,
                                               {track({tempo(0, 500'000), endOfTrack(0)}),
                                                track({noteOn(0, 60), noteOff(480, 60), endOfTrack(0)})}),
                                           3)},
                    BadCase{"ZeroDivision", smf(0, 0, {track({endOfTrack(0)})})}),
    [](const auto& info) { return info.param.name; });

}  // namespace
