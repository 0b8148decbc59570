#pragma once
// What TrvlSettings reads from and writes to the game's configuration file,
// "Config.cfg" in the tool's working folder (the game's DATA folder), kept
// apart from the window so it can be tested without one.
//
// The tool holds its settings in its controls only: the music box's text, the
// effects box's text and the track field's value and enabled state. Both boxes
// take typed text, and only their list texts mean anything, compared whole and
// case-sensitively.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/assets/config_file.h"
#include "platform/sys/cp1250.h"
#include "platform/sys/files.h"

namespace settings {

// The boxes' list texts (CP1250).
inline constexpr auto kNoMusic = "Brak Muzyki"_cp;
inline constexpr auto kRandom = "Losowo"_cp;
inline constexpr auto kSingleTrack = "Odtwarzane osobno"_cp;
inline constexpr auto kEffectsOn = "Włączone"_cp;
inline constexpr auto kEffectsOff = "Wyłączone"_cp;

inline constexpr const char* kConfigName = "Config.cfg";
inline constexpr int kFirstTrack = assets::kFirstTrack;
inline constexpr int kLastTrack = assets::kLastTrack;

// The controls' state; the defaults are the window's design state.
struct Choices {
  std::string music = kSingleTrack;  // BoxMuzyka's text
  std::string effects = kEffectsOff;  // BoxEfekty's text
  int track = kFirstTrack;            // OsEdit's value
  bool trackEnabled = false;          // OsEdit's enabled state

  bool operator==(const Choices&) const = default;
};

// The track field takes part exactly while the music box says "Odtwarzane osobno".
bool trackFieldEnabled(std::string_view music);

// The track field keeps its value within 1..130.
int clampTrack(int value);

struct ReadResult {
  Choices choices;
  // Set when the single-track item holds no whole number: the framework's
  // conversion message, the item in it shown readably (control characters as
  // \xNN, at most 64 characters). The track field then keeps its value.
  std::optional<std::string> error;
};

// Applies the file's five items to the controls in the tool's order, each step
// only when its item matches and later steps winning: item 1 "1" (no music),
// item 2 "1" (random), item 3 "1" (single track: field enabled, value := item 4
// brought within 1..130, whatever its number of digits), item 5 "0" (effects
// off), item 5 "1" (effects on). A bad item changes no other step.
ReadResult applyItems(const std::array<std::string, 5>& items, const Choices& current);

// The file's bytes for the controls' state: items 1-4 each followed by CR LF,
// then item 5 with no line end, or nothing when the effects box holds neither
// of its list texts. The track is written only for "Odtwarzane osobno", kept
// within 1..130.
std::string formatItems(const Choices& choices);

enum class SaveStatus { Saved, NotFound, WriteFailed };

struct SaveResult {
  SaveStatus status;
  // The full path of the file meant, for telling the player where it was looked for.
  std::filesystem::path file;
};

// The configuration file in one folder (the working folder by default).
class SettingsFile {
 public:
  SettingsFile() = default;
  explicit SettingsFile(sys::Folder folder) : folder_(std::move(folder)) {}

  // The file as read when the window opens; a missing file changes nothing.
  ReadResult read(const Choices& current) const;

  // Replaces the whole content of the existing file. A missing file is not
  // created. The new content goes to a temporary file in the same folder that
  // is renamed over the old one, so the file is never left torn or empty.
  SaveResult save(const Choices& choices) const;

  std::filesystem::path path() const;

 private:
  sys::Folder folder_;
};

// The texts the window shows for a save (CP1250): the success message, and
// for a failure one that says what went wrong and where.
std::string saveMessage(const SaveResult& result);

}  // namespace settings
