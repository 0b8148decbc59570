// Reading and writing the game's configuration file for TrvlSettings.
#include "settings/settings_file.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "game/assets/config_file.h"
#include "platform/sys/atomic_file.h"

namespace settings {
namespace {

bool is(std::string_view text, std::string_view listText) { return text == listText; }

// The integer conversion: an optional minus sign and decimal digits, nothing
// around them.
std::optional<long long> integer(std::string_view text) {
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

}  // namespace

bool trackFieldEnabled(std::string_view music) { return is(music, kSingleTrack); }

int clampTrack(long long value) {
  return static_cast<int>(std::clamp<long long>(value, kFirstTrack, kLastTrack));
}

ReadResult applyItems(const std::array<std::string, 5>& items, const Choices& current) {
  ReadResult out{current, std::nullopt};
  Choices& c = out.choices;
  // Setting a box's text from here is not a change made by the player, so the
  // track field keeps its state unless a step sets it.
  if (items[0] == "1") c.music = kNoMusic;
  if (items[1] == "1") c.music = kRandom;
  if (items[2] == "1") {
    c.music = kSingleTrack;
    c.trackEnabled = true;
    const auto track = integer(items[3]);
    if (!track) {
      // The conversion error ends the reading here: the effects stay as they are.
      out.error = "'" + items[3] + "' is not a valid integer value";
      return out;
    }
    c.track = clampTrack(*track);
  }
  if (items[4] == "0") c.effects = kEffectsOff;
  if (items[4] == "1") c.effects = kEffectsOn;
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
  const std::string file = sys::cp1250::fromUtf8(result.file.string());
  const std::string folder = sys::cp1250::fromUtf8(result.file.parent_path().string());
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
