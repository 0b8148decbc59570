/*
 * Works out how long a MIDI file plays without playing it. midiLength checks the header and walks
 * the chunks; readTrack gives each track's last tick and adds its tempo changes to one list shared
 * by all tracks. The latest tick of any track is the end, and it is turned into time either by a
 * fixed tick length or stretch by stretch through the sorted tempo changes. Malformed data throws
 * MidiFormatError, which midiFileLength passes on as DeviceError.
 */
#include "platform/media/midi_length.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/media/device_error.h"

namespace media {
namespace {

constexpr std::uint32_t kDefaultTempo = 500'000;  // microseconds per quarter note: 120 bpm

struct TempoChange {
  std::uint64_t tick;
  std::uint32_t microsPerQuarter;
};

// A cursor over bytes_ that stops at end_, so a track cannot read into the next chunk. pos_ stays
// at or below end_, which skip relies on when it subtracts.
class Reader {
 public:
  Reader(std::string_view bytes, std::size_t pos, std::size_t end) : bytes_(bytes), pos_(pos), end_(end) {}

  bool atEnd() const { return pos_ >= end_; }
  std::size_t pos() const { return pos_; }

  std::uint8_t byte() {
    if (pos_ >= end_) throw MidiFormatError("a track ends in the middle of an event");
    return static_cast<std::uint8_t>(bytes_[pos_++]);
  }
  std::uint8_t peek() const {
    if (pos_ >= end_) throw MidiFormatError("a track ends in the middle of an event");
    return static_cast<std::uint8_t>(bytes_[pos_]);
  }
  std::uint32_t bigEndian(int count) {
    std::uint32_t v = 0;
    for (int i = 0; i < count; ++i) v = (v << 8) | byte();
    return v;
  }
  // MIDI's variable-length quantity: at most four bytes, seven bits each.
  std::uint32_t variable() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const std::uint8_t b = byte();
      // The top bit says that another byte follows: 81 48 (hex) gives 1 * 128 + 72 = 200.
      v = (v << 7) | (b & 0x7F);
      if (!(b & 0x80)) return v;
    }
    throw MidiFormatError("a variable-length number is longer than four bytes");
  }
  void skip(std::uint32_t count) {
    // Compared with what is left, because pos_ + count could overflow.
    if (count > end_ - pos_) throw MidiFormatError("a track ends in the middle of an event");
    pos_ += count;
  }

 private:
  std::string_view bytes_;
  std::size_t pos_;
  std::size_t end_;
};

// Walks one track's events; returns the tick of its last event and collects
// its tempo changes.
std::uint64_t readTrack(Reader r, std::vector<TempoChange>& tempos) {
  std::uint64_t tick = 0;
  std::uint8_t running = 0;  // running status: the last channel message's status byte
  while (!r.atEnd()) {
    // Each event starts with its distance from the one before, so the sum is the time since the
    // track's start.
    tick += r.variable();
    std::uint8_t status = r.peek();
    if (status & 0x80) {
      r.byte();
    } else if (running) {
      // The byte peeked at is the event's first data byte; it stays unread so that the skip below
      // counts it.
      status = running;
    } else {
      throw MidiFormatError("a data byte appears without a status");
    }
    if (status == 0xFF) {
      const std::uint8_t type = r.byte();
      const std::uint32_t size = r.variable();
      // The tick already includes this event's own delay, so silence before the end mark counts
      // towards the length.
      if (type == 0x2F) return tick;  // end of track
      if (type == 0x51 && size == 3) {
        // Three bytes, highest first: 07 A1 20 (hex) is 500000, the default tempo.
        const std::uint32_t tempo = r.bigEndian(3);
        if (tempo == 0) throw MidiFormatError("a tempo of zero");
        tempos.push_back({tick, tempo});
      } else {
        r.skip(size);
      }
      running = 0;
    } else if (status == 0xF0 || status == 0xF7) {
      r.skip(r.variable());
      running = 0;
    } else if (status >= 0xF0) {
      throw MidiFormatError("a system message that has no place in a file");
    } else {
      const std::uint8_t kind = status & 0xF0;
      // Program change and channel pressure carry one data byte, the other channel messages two.
      r.skip(kind == 0xC0 || kind == 0xD0 ? 1 : 2);
      running = status;
    }
  }
  return tick;  // no end-of-track event: the last event ends the track
}

}  // namespace

std::int64_t midiLength(std::string_view smf) {
  Reader header(smf, 0, smf.size());
  auto chunkId = [&](Reader& r) {
    std::string_view id = smf.substr(r.pos(), 4);
    r.skip(4);
    return id;
  };
  // The size test comes first: chunkId and the fixed fields need these 14 bytes.
  if (smf.size() < 14 || chunkId(header) != "MThd") throw MidiFormatError("not a MIDI file");
  const std::uint32_t headerSize = header.bigEndian(4);
  if (headerSize < 6) throw MidiFormatError("the MIDI header is too short");
  header.bigEndian(2);  // format
  const std::uint32_t trackCount = header.bigEndian(2);
  const std::uint32_t division = header.bigEndian(2);
  // A header may be longer than the six bytes read here; the rest is passed over.
  header.skip(headerSize - 6);

  // Either ticks per quarter note (tempo applies) or SMPTE frames and ticks
  // per frame (a fixed time per tick, tempo changes ignored).
  double smpteMicrosPerTick = 0;
  if (division & 0x8000) {
    // The high byte is the negated frame rate. For E7 28 (hex) it is -25, with 40 ticks per frame:
    // 1000 ticks a second, 1000 microseconds each.
    const int fps = -static_cast<std::int8_t>(division >> 8);
    const int ticksPerFrame = division & 0xFF;
    if (fps <= 0 || ticksPerFrame == 0) throw MidiFormatError("an invalid time division");
    // 29 stands for the 29.97 frames a second of drop-frame time code.
    const double framesPerSecond = fps == 29 ? 29.97 : fps;
    smpteMicrosPerTick = 1e6 / (framesPerSecond * ticksPerFrame);
  } else if (division == 0) {
    throw MidiFormatError("an invalid time division");
  }

  std::vector<TempoChange> tempos;
  std::uint64_t endTick = 0;
  std::uint32_t tracksRead = 0;
  Reader chunks = header;
  while (tracksRead < trackCount && !chunks.atEnd()) {
    if (smf.size() - chunks.pos() < 8) throw MidiFormatError("the file ends inside a chunk header");
    const std::string_view id = chunkId(chunks);
    const std::uint32_t size = chunks.bigEndian(4);
    // Makes sure that the track's Reader and the skip below stay inside the file.
    if (size > smf.size() - chunks.pos()) throw MidiFormatError("a chunk runs past the end of the file");
    if (id == "MTrk") {
      // Tracks play side by side from tick 0, so the longest one sets the end rather than their
      // sum.
      endTick = std::max(endTick, readTrack(Reader(smf, chunks.pos(), chunks.pos() + size), tempos));
      ++tracksRead;
    }
    chunks.skip(size);  // unknown chunks are skipped, as the format asks
  }
  if (tracksRead == 0) throw MidiFormatError("the file has no tracks");
  // The synthesizer reads as many tracks as the header says and plays
  // nothing when they are not there.
  if (tracksRead < trackCount)
    throw MidiFormatError("its header names " + std::to_string(trackCount) + " tracks, the file holds " +
                          std::to_string(tracksRead));

  double micros = 0;
  if (smpteMicrosPerTick > 0) {
    micros = static_cast<double>(endTick) * smpteMicrosPerTick;
  } else {
    // The list holds one track's changes after another's. Stable, so of several changes at the
    // same tick the last one read takes effect.
    std::ranges::stable_sort(tempos, {}, &TempoChange::tick);
    std::uint64_t tick = 0;
    std::uint32_t tempo = kDefaultTempo;
    for (const TempoChange& change : tempos) {
      // A change at or after the end alters nothing, and stopping here keeps endTick - tick from
      // wrapping below zero.
      if (change.tick >= endTick) break;
      micros += static_cast<double>(change.tick - tick) * tempo / division;
      tick = change.tick;
      tempo = change.microsPerQuarter;
    }
    micros += static_cast<double>(endTick - tick) * tempo / division;
  }
  return std::llround(micros / 1000.0);
}

std::int64_t midiFileLength(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  // Reading through the buffer iterators does not set the stream's end-of-file state, so this
  // catches a file that did not open, not one read to its end.
  if (!in) throw DeviceError("the file cannot be read");
  try {
    return midiLength(bytes);
  } catch (const MidiFormatError& e) {
    throw DeviceError(std::string("not a valid MIDI file: ") + e.what());
  }
}

}  // namespace media
