/*
 * Checks how the five-line configuration file is read, turned into the state of the options
 * screen, formatted and written back. Tests that touch the disk use the ConfigFile fixture, which
 * lays the bytes in a temporary folder and hands that folder to the functions as their base; the
 * rule, apply and format tests work on plain values. The table-driven parts pair one short test
 * body with a list of named cases, so a new rule is usually a new row. The last test closes the
 * circle: it writes a choice, reads it, applies it to a screen showing something else and compares
 * the result.
 */
#include "game/assets/config_file.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>

#include "sys/temp_folder.h"

namespace {

using assets::OptionsFromConfig;
using Items = std::array<std::string, 5>;
using Tree = std::map<std::string, std::string>;

// The fixture writes DATA/Config.cfg by its literal name, so the tests hold only while this path
// leads to that file below the base folder.
const std::string kPath = assets::kConfigPath;

class ConfigFile : public testing::Test {
 protected:
  // Some tests call this several times in one folder and count on each call replacing the bytes of
  // the one before.
  void install(const std::string& bytes) { tmp.touch("DATA/Config.cfg", bytes); }

  testing_sys::TempFolder tmp;
  // Built from tmp.path(), so it must stay declared after tmp: members are initialised in the
  // order of their declaration.
  sys::Folder base{tmp.path()};
};

// ---- Reading ---------------------------------------------------------------

struct ReadCase {
  // Becomes the last part of the test's name, so it must be unique in its list and hold only
  // letters, digits and underscores.
  const char* name;
  std::string bytes;
  Items lines;  // what every reader gives: the start-up slots 0-4 and the items
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReadCase; without it a failure would print the case as raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

// The start-up reading, the options screen and the settings tool give a file
// one meaning, so saving in one never changes what another had in force.
class EveryReader : public ConfigFile, public testing::WithParamInterface<ReadCase> {};

TEST_P(EveryReader, TakeTheFirstFiveItemsWhole) {
  const auto& c = GetParam();
  install(c.bytes);
  const auto slots = assets::ReadConfigLines(base, kPath);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(slots[i], c.lines[i]) << "slot " << i;
  // Slot 5 takes nothing from the file, even when there is a sixth line, as in
  // LinesAfterTheFifthIgnored.
  EXPECT_EQ(slots[5], "");  // slot 6, the track: StartUpTrackSlotHoldsTheNearestTrack
  EXPECT_EQ(assets::ReadConfigItems(base, kPath), c.lines);
}

// Items stand in file order: no music, random music, single track, track number, effects. So this
// one is track 12 with effects on, and kRandom is random music with effects on.
const Items kSingle12 = {"0", "0", "1", "12", "1"};
const Items kSingle130 = {"0", "0", "1", "130", "0"};
const Items kRandom = {"0", "1", "0", "0", "1"};

// In CarriageReturnBeforeCrLf the first CR ends the item "1" and the CR LF after it ends an empty
// one. That pushes every later line down by one, and the closing "1" becomes a sixth line and
// drops out.
INSTANTIATE_TEST_SUITE_P(
    Files, EveryReader,
    testing::Values(
        ReadCase{"TwoDigitTrack", "0\r\n0\r\n1\r\n12\r\n1\r\n", kSingle12},
        ReadCase{"ThreeDigitTrack", "0\r\n0\r\n1\r\n130\r\n0\r\n", kSingle130},
        ReadCase{"LastLineWithoutLineEnd", "0\r\n0\r\n1\r\n12\r\n1", kSingle12},
        ReadCase{"LineFeedsOnly", "0\n0\n1\n12\n1\n", kSingle12},
        ReadCase{"MixedLineEnds", "0\n0\r\n1\n12\r\n1", kSingle12},
        ReadCase{"LinesAfterTheFifthIgnored", "0\r\n1\r\n0\r\n0\r\n1\r\n1\r\nzzz\r\n", kRandom},
        ReadCase{"SpacesStayInTheItem", "1 \r\n0\r\n 1\r\n0\r\n1 ",
                 Items{"1 ", "0", " 1", "0", "1 "}},
        ReadCase{"EmptyLinesAreEmptyItems", "\r\n\r\n1\r\n5\r\n\r\n", Items{"", "", "1", "5", ""}},
        ReadCase{"ShortFileLeavesTheRestEmpty", "1\r\n0\r\n", Items{"1", "0", "", "", ""}},
        ReadCase{"EmptyFile", "", Items{}},
        // A lone CR ends a line as CR LF does (an old Mac editor's file).
        ReadCase{"LoneCarriageReturns", "0\r0\r1\r12\r1\r", kSingle12},
        ReadCase{"LoneCarriageReturnsWithoutTheLastLineEnd", "0\r0\r1\r12\r1", kSingle12},
        ReadCase{"CarriageReturnBeforeCrLf", "1\r\r\n0\r\n0\r\n0\r\n1\r\n", Items{"1", "", "0", "0", "0"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The start-up reading hands the music a track it has: a number outside the
// tracks becomes the nearest one; slot 3 keeps the line as read.
TEST_F(ConfigFile, StartUpTrackSlotHoldsTheNearestTrack) {
  // Pairs the fourth line with the text expected in slot 6. 500 is above 130 and becomes "130"; 0
  // and -5 are below 1 and become "1". The twenty-digit numbers fit no built-in integer yet still
  // go to the end their sign points to. "007" lies within the tracks and keeps its zeros, and text
  // that is no number passes through unchanged.
  const std::map<std::string, std::string> cases = {
      {"500", "130"}, {"131", "130"}, {"130", "130"}, {"12", "12"}, {"0", "1"}, {"-5", "1"},
      {"99999999999999999999", "130"}, {"-99999999999999999999", "1"}, {"007", "007"},
      {"12a", "12a"}, {"", ""}};
  for (const auto& [line, slot6] : cases) {
    install("0\r\n0\r\n1\r\n" + line + "\r\n1\r\n");
    const auto slots = assets::ReadConfigLines(base, kPath);
    EXPECT_EQ(slots[3], line);
    EXPECT_EQ(slots[6], slot6) << "line 4 \"" << line << '"';
  }
}

// A missing file is not an error: both readers answer with empty strings. Slot 6 is empty too and
// not "1", because an empty line is no number that could be moved to a track.
TEST_F(ConfigFile, MissingFileReadsAsEmptyItems) {
  tmp.mkdir("DATA");
  EXPECT_EQ(assets::ReadConfigLines(base, kPath), (std::array<std::string, 7>{}));
  EXPECT_EQ(assets::ReadConfigItems(base, kPath), Items{});
}

// Both the folder and the file differ in letter case from the path asked for, so each part of the
// path has to be matched without regard to case, also on a case-sensitive file system.
TEST_F(ConfigFile, FileIsFoundWhateverTheLetterCaseOnDisk) {
  tmp.touch("data/config.CFG", "0\r\n1\r\n0\r\n0\r\n1\r\n");
  EXPECT_EQ(assets::ReadConfigItems(base, kPath), kRandom);
  EXPECT_EQ(assets::ReadConfigLines(base, kPath)[1], "1");
}

// ---- Applying the items to the options screen ----------------------------

OptionsFromConfig singleTrackShown(const std::string& caption, int track) {
  // effectsRow keeps its default here. The cases with effects on compare against that default, and
  // those with effects off set the row through with().
  OptionsFromConfig o;
  o.musicRow = assets::kSingleTrackRow;
  o.arrowsVisible = o.trackLabelsVisible = o.playVisible = true;
  o.trackCaption = caption;
  o.track = track;
  return o;
}

// Takes the screen by value, so the shared constants passed in stay as they are. Music rows are 1
// for none, 2 for random and 3 for a single track; effects rows are 1 for on and 2 for off.
OptionsFromConfig with(OptionsFromConfig o, int musicRow, int effectsRow) {
  o.musicRow = musicRow;
  o.effectsRow = effectsRow;
  return o;
}

struct ApplyCase {
  const char* name;
  Items items;
  // The screen before the items are applied. It matters because an item that matches nothing
  // leaves its part of the screen as it was.
  OptionsFromConfig current;
  OptionsFromConfig expected;
};
void PrintTo(const ApplyCase& c, std::ostream* os) { *os << c.name; }

class ApplyItems : public testing::TestWithParam<ApplyCase> {};

TEST_P(ApplyItems, SetsTheScreenInStepOrder) {
  const auto& c = GetParam();
  EXPECT_EQ(assets::applyConfigItems(c.items, c.current), c.expected);
}

const OptionsFromConfig kDesign{};
// A start with the track controls visible and a track that is not the default, so a case can tell
// hidden from never shown, and kept from reset.
const OptionsFromConfig kShowing9 = singleTrackShown("9", 9);
// After "Brak Muzyki" or "Losowo": the track controls hidden, "Odtwórz" untouched.
OptionsFromConfig hiddenTrack(OptionsFromConfig o, int musicRow, int effectsRow) {
  o.arrowsVisible = o.trackLabelsVisible = false;
  return with(o, musicRow, effectsRow);
}

// The three music lines are applied in order, so with "1", "1", "0" random music replaces no
// music. Matching is on the exact text: "1 " or "1\r" chooses nothing, and the track line counts
// only when the third line is "1". A caption and its number can part: "12a" is shown while the
// track stays 9, whereas 500 changes both to 130.
INSTANTIATE_TEST_SUITE_P(
    Cases, ApplyItems,
    testing::Values(
        ApplyCase{"SingleTrack", {"0", "0", "1", "7", "1"}, kDesign, singleTrackShown("7", 7)},
        ApplyCase{"ThreeDigitTrackEffectsOff",
                  {"0", "0", "1", "130", "0"},
                  kDesign,
                  with(singleTrackShown("130", 130), 3, 2)},
        ApplyCase{"NoMusicHidesTrackButNotPlay",
                  {"1", "0", "0", "0", "1"},
                  kShowing9,
                  hiddenTrack(kShowing9, 1, 1)},
        ApplyCase{"RandomHidesTrackButNotPlay",
                  {"0", "1", "0", "0", "0"},
                  kShowing9,
                  hiddenTrack(kShowing9, 2, 2)},
        ApplyCase{"TrackIgnoredUnlessSingleTrack",
                  {"0", "1", "0", "0", "1"},
                  kShowing9,
                  hiddenTrack(kShowing9, 2, 1)},
        ApplyCase{
            "NoMusicThenRandomLastWins", {"1", "1", "0", "0", "1"}, kDesign, with(kDesign, 2, 1)},
        ApplyCase{"AllThreeLastWins", {"1", "1", "1", "4", "1"}, kDesign, singleTrackShown("4", 4)},
        ApplyCase{"ItemsWithSpacesMatchNothing",
                  {"1 ", " 1", "1\r", "5", "0 "},
                  with(kShowing9, 3, 2),
                  with(kShowing9, 3, 2)},
        ApplyCase{"EmptyItemsChangeNothing", Items{}, with(kShowing9, 3, 2), with(kShowing9, 3, 2)},
        ApplyCase{"OtherEffectsTextKeepsTheMarker",
                  {"1", "0", "0", "0", "2"},
                  with(kDesign, 1, 2),
                  with(kDesign, 1, 2)},
        ApplyCase{"NonNumberTrackShownButTrackKept",
                  {"0", "0", "1", "12a", "1"},
                  kShowing9,
                  singleTrackShown("12a", 9)},
        ApplyCase{"EmptyTrackShownButTrackKept",
                  {"0", "0", "1", "", "1"},
                  kShowing9,
                  singleTrackShown("", 9)},
        // A hand-edited number outside the tracks shows, and counts from, the nearest track.
        ApplyCase{"TrackAboveTheLastIsTheLast",
                  {"0", "0", "1", "500", "1"},
                  kShowing9,
                  singleTrackShown("130", 130)},
        ApplyCase{"TrackJustAboveTheLastIsTheLast",
                  {"0", "0", "1", "131", "0"},
                  kShowing9,
                  with(singleTrackShown("130", 130), 3, 2)},
        ApplyCase{"TrackZeroIsTheFirst", {"0", "0", "1", "0", "1"}, kShowing9, singleTrackShown("1", 1)},
        ApplyCase{"NegativeTrackIsTheFirst", {"0", "0", "1", "-5", "1"}, kShowing9, singleTrackShown("1", 1)},
        ApplyCase{"TrackBeyondAnyIntegerIsTheLast",
                  {"0", "0", "1", "99999999999999999999", "1"},
                  kShowing9,
                  singleTrackShown("130", 130)},
        ApplyCase{"LeadingZerosWithinTheTracksShownAsRead",
                  {"0", "0", "1", "007", "1"},
                  kShowing9,
                  singleTrackShown("007", 7)}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The rules the game's screens and the settings tool share ---------------

TEST(ConfigRules, WholeNumbersAreDigitsWithAnOptionalMinusOnly) {
  EXPECT_EQ(assets::wholeNumber("130"), 130);
  EXPECT_EQ(assets::wholeNumber("007"), 7);
  EXPECT_EQ(assets::wholeNumber("-3"), -3);
  // The last text has eleven digits, too many for a 32-bit int, and gives no value. The
  // nearest-track rule sends even longer numbers to 130 or 1, so it cannot rest on this result
  // alone.
  for (const char* text : {"", " 7", "7 ", "+7", "12a", "0x10", "99999999999"})
    EXPECT_EQ(assets::wholeNumber(text), std::nullopt) << '"' << text << '"';
}

TEST(ConfigRules, LinesChooseRowsLastMatchWinning) {
  EXPECT_EQ(assets::musicRowOf("1", "0", "0"), assets::kNoMusicRow);
  EXPECT_EQ(assets::musicRowOf("0", "1", "0"), assets::kRandomRow);
  // Both the first and the third line say "1", and the later one wins. In the next check "01"
  // fails although its value is one, since the lines are compared as text.
  EXPECT_EQ(assets::musicRowOf("1", "0", "1"), assets::kSingleTrackRow);
  EXPECT_EQ(assets::musicRowOf("1 ", "", "01"), std::nullopt);
  EXPECT_EQ(assets::effectsRowOf("1"), assets::kEffectsOnRow);
  EXPECT_EQ(assets::effectsRowOf("0"), assets::kEffectsOffRow);
  EXPECT_EQ(assets::effectsRowOf(""), std::nullopt);
  EXPECT_EQ(assets::effectsRowOf("1\r"), std::nullopt);
}

// ---- Writing ---------------------------------------------------------------

struct FormatCase {
  const char* name;
  int musicRow;
  // Written only for the single-track row; the other rows write 0, which is why their cases pass
  // 57 and expect no trace of it.
  int track;
  bool effectsOn;
  std::string bytes;
};
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class Format : public testing::TestWithParam<FormatCase> {};

TEST_P(Format, WritesFiveLinesEachEndingInCrLf) {
  const auto& c = GetParam();
  EXPECT_EQ(assets::FormatConfig(c.musicRow, c.track, c.effectsOn), c.bytes);
}

// The first case spells out its bytes in hex to pin the line ends: three times "0" or "1" with CR
// LF is 9 bytes, "12" with CR LF is 4 and the last line is 3, which makes the 16 given as length.
INSTANTIATE_TEST_SUITE_P(
    Choices, Format,
    testing::Values(
        FormatCase{
            "SingleTrack12", 3, 12, true,
            std::string("\x30\x0D\x0A\x30\x0D\x0A\x31\x0D\x0A\x31\x32\x0D\x0A\x31\x0D\x0A", 16)},
        FormatCase{"SingleTrack130EffectsOff", 3, 130, false, "0\r\n0\r\n1\r\n130\r\n0\r\n"},
        FormatCase{"NoMusicWritesTrackZero", 1, 57, true, "1\r\n0\r\n0\r\n0\r\n1\r\n"},
        FormatCase{"RandomWritesTrackZero", 2, 57, false, "0\r\n1\r\n0\r\n0\r\n0\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The rows run from 1 to 3, so 0 and 4 are the nearest values outside on either side.
TEST(FormatConfig, RejectsARowThatDoesNotExist) {
  EXPECT_THROW(assets::FormatConfig(0, 1, true), std::invalid_argument);
  EXPECT_THROW(assets::FormatConfig(4, 1, true), std::invalid_argument);
}

TEST_F(ConfigFile, ShorterContentReplacesALongerOneEntirely) {
  install("0\r\n0\r\n1\r\n130\r\n1\r\nhand-edited tail\r\n");
  ASSERT_TRUE(assets::WriteConfig(base, kPath, assets::kNoMusicRow, 130, true));
  // The snapshot covers the whole folder, so it would also show a leftover helper file. The track
  // passed is 130, yet the fourth line is 0 because no music is chosen.
  EXPECT_EQ(tmp.snapshot(),
            (Tree{{"DATA", "<dir>"}, {"DATA/Config.cfg", "1\r\n0\r\n0\r\n0\r\n1\r\n"}}));
}

// The write has to find the existing entry first. Using the asked-for spelling directly would
// leave two files side by side on a case-sensitive file system.
TEST_F(ConfigFile, WritingKeepsTheFilesOnDiskName) {
  tmp.touch("data/config.CFG", "1\r\n0\r\n0\r\n0\r\n1\r\n");
  ASSERT_TRUE(assets::WriteConfig(base, kPath, assets::kRandomRow, 1, false));
  EXPECT_EQ(tmp.snapshot(),
            (Tree{{"data", "<dir>"}, {"data/config.CFG", "0\r\n1\r\n0\r\n0\r\n0\r\n"}}));
}

// The new content goes to a new file renamed over the old one: a crash half
// way leaves the old content whole, and another name of the old file (here a
// hard link, as a reader that has it open) never sees a half-written file.
TEST_F(ConfigFile, WritingReplacesTheFileInOneStep) {
  install("0\r\n1\r\n0\r\n0\r\n1\r\n");
  std::filesystem::create_hard_link(tmp.path() / "DATA/Config.cfg", tmp.path() / "DATA/old.cfg");
  ASSERT_TRUE(assets::WriteConfig(base, kPath, assets::kSingleTrackRow, 12, false));
  EXPECT_EQ(tmp.snapshot(), (Tree{{"DATA", "<dir>"},
                                  {"DATA/Config.cfg", "0\r\n0\r\n1\r\n12\r\n0\r\n"},
                                  {"DATA/old.cfg", "0\r\n1\r\n0\r\n0\r\n1\r\n"}}));
}

// WriteConfig only replaces a file that exists; otherwise it returns false and leaves the folder
// untouched.
TEST_F(ConfigFile, WritingAMissingFileCreatesNothing) {
  tmp.mkdir("DATA");
  EXPECT_FALSE(assets::WriteConfig(base, kPath, assets::kSingleTrackRow, 12, true));
  EXPECT_EQ(tmp.snapshot(), (Tree{{"DATA", "<dir>"}}));
}

// What the options screen saves, it shows again when next opened.
TEST_F(ConfigFile, WrittenChoicesReadBackIntoTheSameScreen) {
  // An empty file is enough, but one must be there, since WriteConfig does not create it.
  install("");
  const struct {
    int musicRow, track;
    bool effectsOn;
  } choices[] = {{3, 7, true}, {3, 12, false}, {3, 130, true}, {1, 1, false}, {2, 1, true}};
  for (const auto& c : choices) {
    ASSERT_TRUE(assets::WriteConfig(base, kPath, c.musicRow, c.track, c.effectsOn));
    // Applied over a screen showing track 9, which is none of the choices, so a track that failed
    // to be read back would be noticed.
    const auto shown = assets::applyConfigItems(assets::ReadConfigItems(base, kPath), kShowing9);
    EXPECT_EQ(shown.musicRow, c.musicRow) << c.musicRow << "/" << c.track;
    EXPECT_EQ(shown.effectsRow, c.effectsOn ? assets::kEffectsOnRow : assets::kEffectsOffRow);
    if (c.musicRow == assets::kSingleTrackRow) {
      // The effects row was checked just above and is passed through here, so this compares the
      // remaining fields.
      EXPECT_EQ(shown,
                with(singleTrackShown(std::to_string(c.track), c.track), 3, shown.effectsRow));
      EXPECT_EQ(assets::ReadConfigLines(base, kPath)[6], std::to_string(c.track));
    }
  }
}

}  // namespace
