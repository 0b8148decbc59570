#pragma once
// The game's settings file, DATA\Config.cfg: five lines of CP1250 text,
//   1 "1" = no music        2 "1" = random tracks   3 "1" = one chosen track
//   4 the chosen track ("1".."130"; "0" unless line 3 is "1")
//   5 "1" = interface sounds on
// written with CR LF after every line. Items are compared as exact texts, so
// "1 " or "01" is neither "1" nor "0". No part of the game creates the file:
// the installation delivers it, and writing only replaces its content.
//
// Every function takes a Windows-style path, from the working folder or from
// the given base folder.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sys/files.h"

namespace assets {

inline constexpr const char* kConfigPath = "DATA\\Config.cfg";

// The choices lines 1-3 and line 5 make, numbered as the options screen's
// rows are.
inline constexpr int kNoMusicRow = 1;      // "Brak Muzyki"
inline constexpr int kRandomRow = 2;       // "Losowo"
inline constexpr int kSingleTrackRow = 3;  // "Odtwarzane osobno"
inline constexpr int kEffectsOnRow = 1;    // "Włączone"
inline constexpr int kEffectsOffRow = 2;   // "Wyłączone"

// The run time's integer conversion of a track text: an optional minus sign
// and decimal digits, nothing else, within int's range.
std::optional<int> wholeNumber(std::string_view text);

// The tracks DATA\Music holds.
inline constexpr int kFirstTrack = 1;
inline constexpr int kLastTrack = 130;

// The track a line-4 text names, brought within kFirstTrack..kLastTrack: any
// whole number (an optional minus sign and decimal digits, of any length)
// gives the nearest track; none for any other text.
std::optional<int> trackNumber(std::string_view text);
// The track text as the game shows and compares it: a whole number outside
// the tracks becomes the nearest track in decimal; any other text stays as
// it is ("07" and "abc" too).
std::string trackText(const std::string& text);

// The row lines 1 to 3 choose: each line that is exactly "1" chooses its row,
// in file order, so the last one wins; none when no line is "1".
std::optional<int> musicRowOf(const std::string& line1, const std::string& line2, const std::string& line3);
// The row line 5 chooses: "1" effects on, "0" off, none for any other text.
std::optional<int> effectsRowOf(const std::string& line5);

// Start-up reading into the main window's ConfigLines: slots 0-4 are lines
// 1-5 (a line ends at CR, LF or CR LF, and is taken whole), slot 5 is empty,
// slot 6 is the track text of slot 3 (trackText). Missing lines, or a missing
// file, leave slots empty.
std::array<std::string, 7> ReadConfigLines(const std::string& windowsPath);
std::array<std::string, 7> ReadConfigLines(const sys::Folder& base, const std::string& windowsPath);

// The options screen's and the settings tool's reading: the five items, read
// as ReadConfigLines reads slots 0-4 (a CR alone ends an item too), so every
// reader gives a file the same meaning.
std::array<std::string, 5> ReadConfigItems(const std::string& windowsPath);
std::array<std::string, 5> ReadConfigItems(const sys::Folder& base, const std::string& windowsPath);

// What the options screen shows; the defaults are its design state.
struct OptionsFromConfig {
  int musicRow = kNoMusicRow;       // row of the marker Yeach
  bool arrowsVisible = false;       // Left_deactiv, Right_deactiv
  bool trackLabelsVisible = false;  // "Utwór" (Label4) and the track number (Label9)
  bool playVisible = false;         // "Odtwórz" (Label10)
  std::string trackCaption = "1";   // Label9
  int track = 1;                    // the screen's Track
  int effectsRow = kEffectsOnRow;   // row of the marker Yeach2

  bool operator==(const OptionsFromConfig&) const = default;
};

// Applies the items to the screen's current state in a fixed order, later
// steps winning: line 1 "1" (no music), line 2 "1" (random), line 3 "1"
// (single track: shows the track controls, caption := line 4, Track := line 4),
// line 5 "1" (effects on), line 5 "0" (effects off). A step whose item does
// not match changes nothing. The caption is the item's trackText and Track
// its trackNumber; a track text that is not a whole number still becomes the
// caption but leaves Track as it was.
OptionsFromConfig applyConfigItems(const std::array<std::string, 5>& items,
                                   const OptionsFromConfig& current);

// The five lines for the given choices, each ending in CR LF. Lines 1-4 follow
// the music row (track written only for kSingleTrackRow); throws
// std::invalid_argument for a row that does not exist.
std::string FormatConfig(int musicRow, int track, bool effectsOn);

// Replaces the whole content of the existing file with FormatConfig's text,
// in one step: a crash or a full disk leaves the old content, never an empty
// or torn file. Returns false, writing and creating nothing, when the file is
// missing or the new content cannot be saved.
bool WriteConfig(const std::string& windowsPath, int musicRow, int track, bool effectsOn);
bool WriteConfig(const sys::Folder& base, const std::string& windowsPath, int musicRow, int track,
                 bool effectsOn);

}  // namespace assets
