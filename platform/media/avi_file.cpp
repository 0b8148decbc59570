/*
 * Maps an AVI file by walking its chunks and noting where the frames and sound data lie, then
 * answers timing questions from that map. Reader::read goes through the RIFF chunks; top hands
 * each part to headers, movie or index, and all of them fill the same file_. The headers must come
 * before the movie list, because movie recognises chunks by the stream numbers that stream has
 * found. Afterwards due, frameAt and length work on the numbers alone, without the file.
 */
#include "platform/media/avi_file.h"

#include <algorithm>
#include <string_view>

#include "platform/media/device_error.h"

namespace media {
namespace {

// The bit in an index entry's flags that marks a whole picture.
constexpr std::uint32_t kIndexKeyFrame = 0x10;
// Larger header or index lists are no file we wrote or would play.
constexpr std::uint64_t kLargestList = 16 * 1024 * 1024;
// Groups of movie chunks ("rec ") lie in the movie list itself; a few levels
// more are allowed, not as many as a file's bytes could make.
constexpr int kDeepestGroup = 16;

// Starts at the highest byte and shifts down to the lowest, so the bytes 10 02 (hex) give 0x0210,
// 528. The cast to unsigned char keeps bytes from 0x80 up from being sign-extended. The caller
// makes sure the bytes are there.
std::uint32_t little(std::string_view s, std::size_t at, int bytes = 4) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
  return v;
}

[[noreturn]] void broken(const std::string& why) { throw DeviceError("the video cannot be read: " + why); }

// The chunks of a list held in memory: a four-character id, a little-endian
// size, the data padded to an even length.
template <typename Visit>
void eachChunk(std::string_view s, Visit visit) {
  std::size_t at = 0;
  while (at + 8 <= s.size()) {
    const std::uint64_t size = little(s, at + 4);
    // The sum is done in 64 bits, so a huge 32-bit size cannot wrap round and pass.
    if (at + 8 + size > s.size()) broken("a header runs past its list");
    visit(s.substr(at, 4), s.substr(at + 8, static_cast<std::size_t>(size)));
    // An odd last chunk may lack its padding byte; at then lands past the end and the loop stops.
    at += 8 + static_cast<std::size_t>(size + (size & 1));
  }
}

// The stream a movie chunk belongs to ("01wb": 1), or -1.
int streamOf(std::string_view id) {
  if (id[0] < '0' || id[0] > '9' || id[1] < '0' || id[1] > '9') return -1;
  return (id[0] - '0') * 10 + (id[1] - '0');
}

// Reads one file once: read moves file_ out at the end.
class Reader {
 public:
  explicit Reader(std::istream& in) : in_(in) {
    in_.seekg(0, std::ios::end);
    // A stream that cannot tell its position gives -1, taken as an empty file, which read then
    // refuses.
    fileSize_ = static_cast<std::uint64_t>(std::max<std::streamoff>(in_.tellg(), 0));
  }

  AviFile read();

 private:
  struct Head {
    std::string id;
    std::uint64_t size = 0;
    std::uint64_t data = 0;  // where the data starts
    std::uint64_t next = 0;  // where the next chunk starts
  };
  Head headAt(std::uint64_t at, std::uint64_t end);
  std::string bytesAt(std::uint64_t at, std::uint64_t size);
  void top(std::uint64_t begin, std::uint64_t end);
  void headers(std::string_view list);
  void stream(std::string_view list);
  void movie(std::uint64_t begin, std::uint64_t end, int depth = 0);
  void index(std::string_view entries);

  std::istream& in_;
  std::uint64_t fileSize_ = 0;
  AviFile file_;
  std::uint32_t microsPerFrame_ = 0;
  // Counts the stream lists met so far; the next one gets this number.
  int streams_ = 0;
  // -1 until a usable stream of the kind is found; only the first of each is kept.
  int videoStream_ = -1, soundStream_ = -1;
  bool sawHeaders_ = false;
};

Reader::Head Reader::headAt(std::uint64_t at, std::uint64_t end) {
  const std::string h = bytesAt(at, 8);
  Head head{h.substr(0, 4), little(h, 4), at + 8, 0};
  // Holds the chunk to the end of the list around it, not just to the end of the file. The padding
  // byte is not counted, so next may lie one past end, which the callers' loops allow for. A chunk
  // at 100 with 5 bytes of data has data 108 and next 114.
  if (head.data + head.size > end) broken("the file ends inside a chunk");
  head.next = head.data + head.size + (head.size & 1);
  return head;
}

std::string Reader::bytesAt(std::uint64_t at, std::uint64_t size) {
  // Comes before the allocation, so a false size cannot ask for more memory than the file has
  // bytes.
  if (at + size > fileSize_) broken("the file ends too soon");
  std::string bytes(static_cast<std::size_t>(size), '\0');
  // An earlier failed read or end of file would otherwise make the seek fail.
  in_.clear();
  in_.seekg(static_cast<std::streamoff>(at));
  if (!in_.read(bytes.data(), static_cast<std::streamsize>(size))) broken("the file cannot be read");
  return bytes;
}

AviFile Reader::read() {
  if (fileSize_ < 12) broken("the file is no AVI file");
  const std::string riff = bytesAt(0, 12);
  if (riff.substr(0, 4) != "RIFF" || riff.substr(8, 4) != "AVI ") broken("the file is no AVI file");
  // The first RIFF chunk, then any extensions of large files ("AVIX") after it.
  std::uint64_t at = 0;
  while (at + 12 <= fileSize_) {
    // Read as far as the file goes, whatever size the chunk claims.
    const std::string r = bytesAt(at, 12);
    const std::uint64_t size = little(r, 4);
    if (r.substr(0, 4) != "RIFF" || (r.substr(8, 4) != "AVI " && r.substr(8, 4) != "AVIX")) break;
    top(at + 12, std::min(at + 8 + size, fileSize_));
    // Moves on by at least 8 bytes even for a size of 0, so the loop ends.
    at += 8 + size + (size & 1);
  }
  if (!sawHeaders_) broken("the file has no headers");
  if (videoStream_ < 0) broken("the file holds no picture stream");
  AviPictures& p = file_.pictures;
  if (p.frames.empty()) broken("the file holds no pictures");
  if (p.rate == 0 || p.scale == 0) {
    if (microsPerFrame_ == 0) broken("the file does not say how fast its pictures run");
    // Falls back on the main header's frame time: 40000 microseconds become 40000 / 1000000 of a
    // second, 25 frames a second.
    p.scale = microsPerFrame_, p.rate = 1000000;
  }
  // The index may be absent, shorter or longer than the frame list; afterwards key has one entry
  // per frame, and those it did not name are false.
  p.key.resize(p.frames.size(), false);
  p.key[0] = true;
  return std::move(file_);
}

void Reader::top(std::uint64_t begin, std::uint64_t end) {
  for (std::uint64_t at = begin; at + 8 <= end;) {
    const Head c = headAt(at, end);
    if (c.id == "LIST" && c.size >= 4) {
      const std::string kind = bytesAt(c.data, 4);
      // Only the first header list counts; a second would go on numbering streams where the first
      // stopped.
      if (kind == "hdrl" && !sawHeaders_) {
        if (c.size > kLargestList) broken("its headers are too large");
        // The temporary string lives until headers returns, which the views taken from it rely on.
        headers(bytesAt(c.data + 4, c.size - 4));
      } else if (kind == "movi") {
        movie(c.data + 4, c.data + c.size);
      }
    } else if (c.id == "idx1" && c.size <= kLargestList) {
      index(bytesAt(c.data, c.size));
    }
    at = c.next;
  }
}

void Reader::headers(std::string_view list) {
  sawHeaders_ = true;
  eachChunk(list, [&](std::string_view id, std::string_view data) {
    if (id == "avih" && data.size() >= 4) microsPerFrame_ = little(data, 0);
    if (id == "LIST" && data.size() >= 4 && data.substr(0, 4) == "strl") stream(data.substr(4));
  });
}

void Reader::stream(std::string_view list) {
  // Taken before any check, so that a stream that is skipped still uses up its number and the
  // later ones match the digits in the movie's chunk ids.
  const int number = streams_++;
  std::string_view header, format;
  eachChunk(list, [&](std::string_view id, std::string_view data) {
    if (id == "strh") header = data;
    if (id == "strf") format = data;
  });
  // The last field read below, the rate, ends at byte 28.
  if (header.size() < 28) return;
  const std::string_view type = header.substr(0, 4);
  if (type == "vids" && videoStream_ < 0 && format.size() >= 20) {
    videoStream_ = number;
    AviPictures& p = file_.pictures;
    p.scale = little(header, 20), p.rate = little(header, 24);
    p.width = static_cast<std::int32_t>(little(format, 4));
    // Kept signed: a bitmap header gives a negative height for rows stored top down.
    p.height = static_cast<std::int32_t>(little(format, 8));
    p.bitsPerPixel = static_cast<int>(little(format, 14, 2));
    p.compression = std::string(format.substr(16, 4));
  } else if (type == "auds" && soundStream_ < 0 && format.size() >= 16) {
    soundStream_ = number;
    AviSound& s = file_.sound.emplace();
    s.formatTag = static_cast<int>(little(format, 0, 2));
    s.channels = static_cast<int>(little(format, 2, 2));
    s.rate = static_cast<int>(little(format, 4));
    s.bytesPerSecond = little(format, 8);
    s.blockAlign = static_cast<int>(little(format, 12, 2));
    s.bitsPerSample = static_cast<int>(little(format, 14, 2));
  }
}

void Reader::movie(std::uint64_t begin, std::uint64_t end, int depth) {
  if (depth > kDeepestGroup) broken("its chunks are nested too deeply");
  for (std::uint64_t at = begin; at + 8 <= end;) {
    const Head c = headAt(at, end);
    if (c.id == "LIST") {
      // A group of chunks ("rec "): its chunks count as the movie's own.
      if (c.size >= 4) movie(c.data + 4, c.data + c.size, depth + 1);
    } else if (const int n = streamOf(c.id); n >= 0) {
      const std::string_view type = std::string_view(c.id).substr(2);
      const AviChunk chunk{c.data, static_cast<std::uint32_t>(c.size)};
      // Empty chunks are listed too, since a frame's place in the list decides when it is due.
      if (n == videoStream_ && (type == "dc" || type == "db")) file_.pictures.frames.push_back(chunk);
      if (n == soundStream_ && type == "wb") {
        // n is not negative here, so a match means stream has already created file_.sound.
        file_.sound->chunks.push_back(chunk);
        file_.sound->bytes += c.size;
      }
    }
    at = c.next;
  }
}

// The old index says which frames are whole pictures: a player that jumps
// ahead starts decoding at the last one before where it lands.
void Reader::index(std::string_view entries) {
  std::size_t frame = 0;
  std::vector<bool>& key = file_.pictures.key;
  // Entries are 16 bytes: id, flags, offset, size. Only the picture stream's entries advance
  // frame, so its third entry describes the third frame; the offsets are not needed, as movie
  // finds the chunks itself.
  for (std::size_t at = 0; at + 16 <= entries.size(); at += 16) {
    const std::string_view id = entries.substr(at, 4);
    if (streamOf(id) != videoStream_ || (id.substr(2) != "dc" && id.substr(2) != "db")) continue;
    if (key.size() <= frame) key.resize(frame + 1, false);
    key[frame++] = little(entries, at + 4) & kIndexKeyFrame;
  }
}

}  // namespace

Millis AviPictures::due(std::int64_t index) const {
  if (rate == 0) return 0;
  // Multiplies before dividing to lose only the fraction: at 15 frames a second frame 1 is due at
  // 1000 / 15, 66 ms.
  return static_cast<Millis>(static_cast<std::uint64_t>(index) * scale * 1000 / rate);
}

std::int64_t AviPictures::frameAt(Millis at) const {
  if (at <= 0 || scale == 0 || frames.empty()) return 0;
  const auto index = static_cast<std::int64_t>(static_cast<std::uint64_t>(at) * rate / (std::uint64_t{scale} * 1000));
  // Rounding down may land one early: the frame due at `at` shows at `at`.
  std::int64_t i = index;
  while (i + 1 < static_cast<std::int64_t>(frames.size()) && due(i + 1) <= at) ++i;
  return std::min<std::int64_t>(i, static_cast<std::int64_t>(frames.size()) - 1);
}

Millis AviFile::length() const {
  Millis longest = pictures.end();
  // A byte rate of 0 gives no sound length and would divide by zero. With 2000 ms of pictures and
  // 55125 bytes at 22050 a second the sound wins with 2500 ms.
  if (sound && sound->bytesPerSecond > 0)
    longest = std::max<Millis>(longest, static_cast<Millis>(sound->bytes * 1000 / sound->bytesPerSecond));
  return longest;
}

AviFile readAviFile(std::istream& in) { return Reader(in).read(); }

}  // namespace media
