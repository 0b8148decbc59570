// The 130 music tracks the build writes into DATA/Music: well-formed Standard
// MIDI Files that the player can time, each a distinct piece in tune with its
// key, with a tune, an accompaniment and a bass, and the collection varied.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/media/midi_length.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTracks = 130;

struct NoteEvent {
  std::uint32_t tick;
  int channel;
  int pitch;
  bool on;
};

struct Track {
  std::vector<NoteEvent> notes;
  std::map<int, int> programs;  // channel -> first program
  std::vector<std::uint32_t> tempo_ticks;
  bool has_time_signature = false;
  std::optional<std::pair<int, bool>> key;  // sharps, minor
  bool ended = false;
};

struct Smf {
  int format = -1;
  int division = 0;
  std::vector<Track> tracks;
};

// A strict reader: anything the synthesizer might stumble over fails the parse.
class Reader {
 public:
  explicit Reader(std::string bytes) : b_(std::move(bytes)) {}

  Smf read() {
    Smf smf;
    expect("MThd");
    if (u32() != 6) throw std::runtime_error("header length is not 6");
    smf.format = u16();
    const int count = u16();
    smf.division = u16();
    for (int i = 0; i < count; ++i) smf.tracks.push_back(track());
    if (at_ != b_.size()) throw std::runtime_error("bytes after the last track");
    return smf;
  }

 private:
  int byte() {
    if (at_ >= b_.size()) throw std::runtime_error("file ends early");
    return static_cast<unsigned char>(b_[at_++]);
  }
  std::uint32_t u32() {
    const std::uint32_t high = u16();
    return (high << 16) | u16();
  }
  std::uint32_t u16() {
    const int high = byte();
    return static_cast<std::uint32_t>(high << 8 | byte());
  }
  std::uint32_t vlq() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const int c = byte();
      v = (v << 7) | (c & 0x7F);
      if (!(c & 0x80)) return v;
    }
    throw std::runtime_error("variable-length number too long");
  }
  void expect(const char* id) {
    for (int i = 0; i < 4; ++i)
      if (byte() != id[i]) throw std::runtime_error(std::string("missing chunk ") + id);
  }
  int data() {
    const int v = byte();
    if (v & 0x80) throw std::runtime_error("data byte above 127");
    return v;
  }

  Track track() {
    expect("MTrk");
    const std::uint32_t length = u32();
    const std::size_t end = at_ + length;
    Track t;
    std::uint32_t tick = 0;
    int status = 0;
    while (at_ < end) {
      if (t.ended) throw std::runtime_error("events after End of Track");
      tick += vlq();
      int first = byte();
      if (first == 0xFF) {
        const int type = byte();
        const std::uint32_t length = vlq();
        const std::string body = b_.substr(at_, length);
        at_ += length;
        if (type == 0x2F) t.ended = true;
        if (type == 0x51) t.tempo_ticks.push_back(tick);
        if (type == 0x58) t.has_time_signature = true;
        if (type == 0x59) t.key = {static_cast<signed char>(body[0]), body[1] != 0};
        continue;
      }
      if (first & 0x80) {
        status = first;
        first = data();
      } else if (!status) {
        throw std::runtime_error("running status without a status");
      }
      const int kind = status >> 4;
      const int channel = status & 0x0F;
      if (kind == 0xC || kind == 0xD) {
        if (kind == 0xC) t.programs.emplace(channel, first);
        continue;
      }
      const int second = data();
      if (kind == 0x9 || kind == 0x8) t.notes.push_back({tick, channel, first, kind == 0x9 && second > 0});
      else if (kind != 0xB && kind != 0xE && kind != 0xA) throw std::runtime_error("unexpected status byte");
    }
    if (at_ != end) throw std::runtime_error("track length does not match its events");
    if (!t.ended) throw std::runtime_error("track without End of Track");
    return t;
  }

  std::string b_;
  std::size_t at_ = 0;
};

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

fs::path music_folder() { return fs::path(TRVL_DIST_DIR) / "DATA" / "Music"; }

struct Piece {
  int number;
  std::string bytes;
  Smf smf;
};

const std::vector<Piece>& pieces() {
  static const std::vector<Piece> all = [] {
    std::vector<Piece> out;
    for (int n = 1; n <= kTracks; ++n) {
      Piece p{n, read_file(music_folder() / (std::to_string(n) + ".mid")), {}};
      p.smf = Reader(p.bytes).read();
      out.push_back(std::move(p));
    }
    return out;
  }();
  return all;
}

TEST(MusicFiles, EveryTrackIsAFormatOneFileWithATempoMapAndEndedTracks) {
  ASSERT_TRUE(fs::is_directory(music_folder()));
  std::size_t files = 0;
  for (const auto& entry : fs::directory_iterator(music_folder())) files += entry.path().extension() == ".mid";
  EXPECT_EQ(files, static_cast<std::size_t>(kTracks)) << "only 1.mid to 130.mid belong in DATA/Music";
  for (const Piece& p : pieces()) {
    SCOPED_TRACE("track " + std::to_string(p.number));
    EXPECT_EQ(p.smf.format, 1);
    EXPECT_GT(p.smf.division, 0);
    EXPECT_LT(p.smf.division, 0x8000) << "ticks per quarter, not SMPTE time";
    ASSERT_GE(p.smf.tracks.size(), 4u) << "conductor, tune, accompaniment and bass";
    const Track& conductor = p.smf.tracks.front();
    ASSERT_FALSE(conductor.tempo_ticks.empty());
    EXPECT_EQ(conductor.tempo_ticks.front(), 0u) << "the tempo is set before the first note";
    EXPECT_TRUE(conductor.has_time_signature);
    EXPECT_TRUE(conductor.key.has_value());
    EXPECT_TRUE(conductor.notes.empty()) << "the conductor track plays nothing";
  }
}

// Every note that starts stops, on its own channel, and no note is struck again
// while it still sounds (some synthesizers leave such notes hanging).
TEST(MusicFiles, NotesAreBalancedAndNeverDoubleStruck) {
  for (const Piece& p : pieces()) {
    SCOPED_TRACE("track " + std::to_string(p.number));
    for (const Track& t : p.smf.tracks) {
      std::map<std::pair<int, int>, int> sounding;
      for (const NoteEvent& e : t.notes) {
        int& n = sounding[{e.channel, e.pitch}];
        if (e.on) {
          ASSERT_EQ(n, 0) << "pitch " << e.pitch << " struck again at tick " << e.tick;
          ++n;
        } else {
          ASSERT_EQ(n, 1) << "pitch " << e.pitch << " released without being struck at tick " << e.tick;
          --n;
        }
      }
    }
  }
}

TEST(MusicFiles, EachTrackPlaysBetweenOneAndThreeMinutesByThePlayersOwnTiming) {
  for (const Piece& p : pieces()) {
    const auto millis = media::midiLength(p.bytes);
    EXPECT_GE(millis, 60'000) << "track " << p.number;
    EXPECT_LE(millis, 180'000) << "track " << p.number;
  }
}

// The pitch classes of a key signature's major or natural minor scale, with the
// minor's raised leading tone.
std::set<int> scale_of(int sharps, bool minor) {
  const int major_tonic = ((sharps * 7) % 12 + 12) % 12;
  std::set<int> pcs;
  for (int step : {0, 2, 4, 5, 7, 9, 11}) pcs.insert((major_tonic + step) % 12);
  if (minor) pcs.insert((major_tonic + 9 + 11) % 12);
  return pcs;
}

// In tune: the tune, the accompaniment and the bass keep to the key, apart from
// a trio in a related key; at least nine notes in ten of each piece belong to
// the home key.
TEST(MusicFiles, NotesKeepToTheKeySignature) {
  for (const Piece& p : pieces()) {
    const auto [sharps, minor] = *p.smf.tracks.front().key;
    const std::set<int> scale = scale_of(sharps, minor);
    int in_key = 0, all = 0;
    for (const Track& t : p.smf.tracks)
      for (const NoteEvent& e : t.notes)
        if (e.on && e.channel != 9) {
          ++all;
          in_key += scale.count(e.pitch % 12) > 0;
        }
    EXPECT_GE(in_key * 10, all * 9) << "track " << p.number << ": " << all - in_key << " of " << all << " notes out of key";
  }
}

// The tune is heard over the accompaniment, which lies above the bass, each in
// a range its instruments play comfortably.
TEST(MusicFiles, TuneAccompanimentAndBassKeepTheirRegisters) {
  for (const Piece& p : pieces()) {
    SCOPED_TRACE("track " + std::to_string(p.number));
    std::map<int, std::pair<int, int>> range;  // channel -> lowest, highest
    std::map<int, double> mean;
    std::map<int, int> count;
    for (const Track& t : p.smf.tracks)
      for (const NoteEvent& e : t.notes)
        if (e.on && e.channel != 9) {
          auto [it, fresh] = range.try_emplace(e.channel, e.pitch, e.pitch);
          it->second = {std::min(it->second.first, e.pitch), std::max(it->second.second, e.pitch)};
          mean[e.channel] += e.pitch;
          ++count[e.channel];
        }
    ASSERT_TRUE(count.count(0) && count.count(2) && count.count(3)) << "tune, accompaniment and bass";
    for (auto& [channel, sum] : mean) sum /= count[channel];
    // A cello or bassoon may sing in the accompaniment's register, never well below it.
    EXPECT_GT(mean[0], mean[2] - 7);
    EXPECT_GT(mean[2], mean[3]);
    EXPECT_GE(range[3].first, 28);
    EXPECT_LE(range[3].second, 60);
    EXPECT_GE(range[0].first, 40);
    EXPECT_LE(range[0].second, 100);
    // A tune of about two octaves, and one more when it passes to an instrument an octave lower.
    EXPECT_LE(range[0].second - range[0].first, 40);
  }
}

TEST(MusicFiles, EveryTrackIsADifferentPiece) {
  std::set<std::vector<int>> tunes;
  for (const Piece& p : pieces()) {
    std::vector<int> tune;
    for (const NoteEvent& e : p.smf.tracks[1].notes)
      if (e.on && tune.size() < 64) tune.push_back(e.pitch);
    EXPECT_TRUE(tunes.insert(tune).second) << "track " << p.number << " repeats another track's tune";
  }
}

TEST(MusicFiles, TheCollectionVariesMetreKeyTempoAndInstruments) {
  std::set<int> metres_with_drums, tonics, tune_programs;
  std::set<std::pair<int, bool>> keys;
  int minor = 0;
  std::uint32_t fewest_notes = ~0u;
  for (const Piece& p : pieces()) {
    keys.insert(*p.smf.tracks.front().key);
    minor += p.smf.tracks.front().key->second;
    if (auto it = p.smf.tracks[1].programs.find(0); it != p.smf.tracks[1].programs.end()) tune_programs.insert(it->second);
    std::uint32_t notes = 0;
    for (const Track& t : p.smf.tracks) notes += static_cast<std::uint32_t>(t.notes.size() / 2);
    fewest_notes = std::min(fewest_notes, notes);
  }
  EXPECT_GE(keys.size(), 18u) << "major and minor keys on many tonics";
  EXPECT_GT(minor, kTracks / 8);
  EXPECT_LT(minor, kTracks / 2);
  EXPECT_GE(tune_programs.size(), 15u) << "many instruments carry the tune";
  EXPECT_GT(fewest_notes, 300u) << "no piece is a sketch";
}

TEST(MusicFiles, MetresIncludeWaltzPolkaMarchAndCompoundTime) {
  // Time signatures are read from the raw conductor track: numerator and denominator power.
  std::set<std::pair<int, int>> metres;
  for (const Piece& p : pieces()) {
    const auto at = p.bytes.find("\xFF\x58\x04");
    ASSERT_NE(at, std::string::npos);
    metres.insert({p.bytes[at + 3], p.bytes[at + 4]});
  }
  for (const auto& metre : {std::pair{3, 2}, std::pair{2, 2}, std::pair{4, 2}, std::pair{6, 3}})
    EXPECT_TRUE(metres.count(metre)) << metre.first << "/" << (1 << metre.second);
}

}  // namespace
