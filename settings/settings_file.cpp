// Reading and writing the game's configuration file for TrvlSettings.
#include "settings/settings_file.h"

#include <algorithm>
#include <system_error>

#include "game/assets/config_file.h"
#include "platform/sys/atomic_file.h"
#include "platform/sys/utf8_path.h"

namespace settings {
namespace {

bool is(std::string_view text, std::string_view listText) { return text == listText; }

// The music box's list texts for the configuration's music rows.
std::string musicText(int row) {
  switch (row) {
    case assets::kNoMusicRow:
      return kNoMusic;
    case assets::kRandomRow:
      return kRandom;
    default:
      return kSingleTrack;
  }
}

// An item as the error box can show it: a control character (a NUL would end
// the text the window draws) as \xNN, and a line too long to read cut short.
std::string readable(std::string_view item) {
  constexpr std::size_t kShown = 64;
  std::string out;
  for (const char c : item.substr(0, kShown)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      out += c;
      continue;
    }
    constexpr char kHex[] = "0123456789ABCDEF";
    out += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
  }
  if (item.size() > kShown) out += "\x85";  // the ellipsis in CP1250
  return out;
}

}  // namespace

bool trackFieldEnabled(std::string_view music) { return is(music, kSingleTrack); }

int clampTrack(int value) {
  return std::clamp(value, kFirstTrack, kLastTrack);
}

ReadResult applyItems(const std::array<std::string, 5>& items, const Choices& current) {
  ReadResult out{current, std::nullopt};
  Choices& c = out.choices;
  // Setting a box's text from here is not a change made by the player, so the
  // track field keeps its state unless the single-track step sets it.
  if (const auto row = assets::musicRowOf(items[0], items[1], items[2])) {
    c.music = musicText(*row);
    if (*row == assets::kSingleTrackRow) {
      c.trackEnabled = true;
      // A track that is no number is reported and leaves the field as it was;
      // the effects below are still read, so saving keeps what the file says.
      if (const auto track = assets::trackNumber(items[3]))
        c.track = *track;
      else
        out.error = "'" + readable(items[3]) + "' is not a valid integer value";
    }
  }
  if (const auto row = assets::effectsRowOf(items[4]))
    c.effects = *row == assets::kEffectsOnRow ? kEffectsOn.str() : kEffectsOff.str();
  return out;
}

std::string formatItems(const Choices& choices) {
  const auto flag = [&](std::string_view listText) {
    return is(choices.music, listText) ? "1\r\n" : "0\r\n";
  };
  std::string text = flag(kNoMusic);
  text += flag(kRandom);
  text += flag(kSingleTrack);
  text += is(choices.music, kSingleTrack) ? std::to_string(clampTrack(choices.track)) : "0";
  text += "\r\n";
  if (is(choices.effects, kEffectsOn)) text += "1";
  if (is(choices.effects, kEffectsOff)) text += "0";
  return text;
}

ReadResult SettingsFile::read(const Choices& current) const {
  return applyItems(assets::ReadConfigItems(folder_, kConfigName), current);
}

SaveResult SettingsFile::save(const Choices& choices) const {
  const std::filesystem::path file = path();
  // The game's installation delivers the file; a tool started in the wrong
  // folder must not leave a stray one behind.
  if (!folder_.fileExists(kConfigName)) return {SaveStatus::NotFound, file};
  const bool written = sys::replaceFileAtomically(file, formatItems(choices));
  return {written ? SaveStatus::Saved : SaveStatus::WriteFailed, file};
}

std::filesystem::path SettingsFile::path() const {
  std::error_code ec;
  const std::filesystem::path file = folder_.resolve(kConfigName);
  const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
  return ec ? file : absolute.lexically_normal();
}

std::string saveMessage(const SaveResult& result) {
  // Through UTF-8 on every platform: Windows' narrow form of a path is its ANSI code page.
  const std::string file = sys::cp1250::fromUtf8(sys::utf8Of(result.file));
  const std::string folder = sys::cp1250::fromUtf8(sys::utf8Of(result.file.parent_path()));
  switch (result.status) {
    case SaveStatus::Saved:
      return "Zmiany wprowadzone pomyślnie"_cp;
    case SaveStatus::NotFound:
      return "Nie znaleziono pliku Config.cfg w folderze:\n"_cp.str() + folder +
             "\n\nNic nie zostało zapisane. Uruchom program w folderze DATA gry."_cp.str();
    case SaveStatus::WriteFailed:
      return "Nie udało się zapisać pliku:\n"_cp.str() + file +
             "\n\nPlik pozostał bez zmian."_cp.str();
  }
  return {};
}

}  // namespace settings
