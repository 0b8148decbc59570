// The five-line configuration file.
#include "game/assets/config_file.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/sys/atomic_file.h"

namespace assets {
namespace {

constexpr std::size_t kItems = 5;

// The first five lines of the file; a line ends at CR, LF or CR LF and is
// taken whole. Lines past the end of the file, or of a missing file, are empty.
std::array<std::string, kItems> firstLines(const sys::Folder& base, const std::string& windowsPath) {
  std::array<std::string, kItems> lines;
  const std::string bytes = base.readFile(windowsPath).value_or("");
  std::size_t start = 0;
  for (std::size_t line = 0; line < kItems && start < bytes.size(); ++line) {
    const std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      lines[line] = bytes.substr(start);
      break;
    }
    lines[line] = bytes.substr(start, end - start);
    start = end + 1;
    if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') ++start;
  }
  return lines;
}

}  // namespace

std::optional<int> wholeNumber(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so the stop != end test is what rejects
  // "12a". A number beyond int, such as "99999999999", fails through error instead.
  if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

std::optional<int> trackNumber(std::string_view text) {
  const bool negative = text.starts_with('-');
  std::string_view digits = negative ? text.substr(1) : text;
  // The digits are checked by hand because from_chars alone would report an overlong number as an
  // error, while here it still has to name a track.
  if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  // Too long for an integer is still a number: far beyond the last track, or below the first.
  if (negative) return kFirstTrack;
  // Leading zeros must go before the length is judged: "0007" becomes "7". For "000" the search
  // finds nothing, min turns that into the full length, and digits ends up empty; value then stays
  // 0 and the clamp gives track 1.
  digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
  // Four or more significant digits exceed the last track, and three fit an int, so the conversion
  // below cannot overflow. "999" passes this test and is brought to 130 by the clamp.
  if (digits.size() > 3) return kLastTrack;
  int value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return std::clamp(value, kFirstTrack, kLastTrack);
}

std::string trackText(const std::string& text) {
  const auto track = trackNumber(text);
  // Equal values mean that the text was in range, so its spelling is kept: "07" stays "07". "200"
  // compares 200 with 130 and becomes "130"; "99999999999" has no wholeNumber at all, differs from
  // 130 and becomes "130" too.
  if (!track || wholeNumber(text) == track) return text;
  return std::to_string(*track);
}

std::optional<int> musicRowOf(const std::string& line1, const std::string& line2, const std::string& line3) {
  std::optional<int> row;
  // The tests are separate on purpose of the result: with else branches the first "1" would win,
  // but lines "1", "0", "1" have to give kSingleTrackRow.
  if (line1 == "1") row = kNoMusicRow;
  if (line2 == "1") row = kRandomRow;
  if (line3 == "1") row = kSingleTrackRow;
  return row;
}

// No value is distinct from off: it lets applyConfigItems keep the row it already has.
std::optional<int> effectsRowOf(const std::string& line5) {
  if (line5 == "1") return kEffectsOnRow;
  if (line5 == "0") return kEffectsOffRow;
  return std::nullopt;
}

std::array<std::string, 7> ReadConfigLines(const sys::Folder& base,
                                           const std::string& windowsPath) {
  std::array<std::string, 7> slots;
  std::ranges::move(firstLines(base, windowsPath), slots.begin());
  slots[6] = trackText(slots[3]);
  return slots;
}

std::array<std::string, 7> ReadConfigLines(const std::string& windowsPath) {
  return ReadConfigLines(sys::Folder{}, windowsPath);
}

std::array<std::string, 5> ReadConfigItems(const sys::Folder& base,
                                           const std::string& windowsPath) {
  // The same reading as at start: a file must mean the same to the game at
  // start, on its options screen and in the settings tool, or saving in one
  // would change what the other had in force.
  return firstLines(base, windowsPath);
}

std::array<std::string, 5> ReadConfigItems(const std::string& windowsPath) {
  return ReadConfigItems(sys::Folder{}, windowsPath);
}

OptionsFromConfig applyConfigItems(const std::array<std::string, 5>& items,
                                   const OptionsFromConfig& current) {
  OptionsFromConfig out = current;
  const std::optional<int> musicRow = musicRowOf(items[0], items[1], items[2]);
  if (musicRow) out.musicRow = *musicRow;
  // "Brak Muzyki" and "Losowo" hide the track; only a single track shows it, and "Odtwórz".
  if (musicRow && *musicRow != kSingleTrackRow) {
    out.arrowsVisible = false;
    out.trackLabelsVisible = false;
  }
  if (musicRow == kSingleTrackRow) {
    out.arrowsVisible = true;
    out.trackLabelsVisible = true;
    out.playVisible = true;
    out.trackCaption = trackText(items[3]);
    // A hand-edited track that is no number is shown as it is, but the arrows
    // keep counting from the last good track.
    if (const auto track = trackNumber(items[3])) out.track = *track;
  }
  if (const auto effectsRow = effectsRowOf(items[4])) out.effectsRow = *effectsRow;
  return out;
}

std::string FormatConfig(int musicRow, int track, bool effectsOn) {
  std::string text;
  switch (musicRow) {
    case kNoMusicRow:
      text = "1\r\n0\r\n0\r\n0\r\n";
      break;
    case kRandomRow:
      text = "0\r\n1\r\n0\r\n0\r\n";
      break;
    case kSingleTrackRow:
      text = "0\r\n0\r\n1\r\n" + std::to_string(track) + "\r\n";
      break;
    default:
      throw std::invalid_argument("no music row " + std::to_string(musicRow));
  }
  text += effectsOn ? "1\r\n" : "0\r\n";
  return text;
}

bool WriteConfig(const sys::Folder& base, const std::string& windowsPath, int musicRow, int track,
                 bool effectsOn) {
  // Formatting comes first, so a row that does not exist throws even when the file is missing, and
  // before anything on disk is touched.
  const std::string text = FormatConfig(musicRow, track, effectsOn);
  // The installation delivers the file; without it the choices live only in
  // the running game.
  if (!base.fileExists(windowsPath)) return false;
  return sys::replaceFileAtomically(base.resolve(windowsPath), text);
}

bool WriteConfig(const std::string& windowsPath, int musicRow, int track, bool effectsOn) {
  return WriteConfig(sys::Folder{}, windowsPath, musicRow, track, effectsOn);
}

}  // namespace assets
