/*
 * Checks how the settings tool reads Config.cfg into Choices and saves Choices back, comparing the
 * results down to the exact bytes. The file is five lines: flags for no music, random and single
 * track, then the track number, then the effects flag. Two parameterised suites cover the reading
 * rules and the full grid of saved values, and single tests cover round trips, file name case and
 * failures. The tests share only the DataFolder fixture, which gives each test a new folder and a
 * SettingsFile on it. A save replaces an existing file and creates none, so a test that expects
 * Saved puts a file there first.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <tuple>

#include "platform/sys/utf8_path.h"
#include "settings/data_folder.h"

namespace {

using namespace settings_testing;

// ---- Reading when the window opens -------------------------------------------

struct ReadCase {
  const char* name;
  std::string bytes;
  // The fields follow the order music, effects, track, trackEnabled, which is not the order of the
  // file, where the effects come last.
  Choices shown;
  std::string error;  // empty: none
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReadCase. A failure then shows the case's name instead of its raw bytes, which run to 100000
// characters in one case.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class Reading : public DataFolder, public testing::WithParamInterface<ReadCase> {};

TEST_P(Reading, SetsTheControlsFromTheItems) {
  const auto& c = GetParam();
  install(c.bytes);
  // Reading starts from default Choices, so a field that no item sets shows its design value:
  // EmptyFile expects kSingle, kOff, 1 and a disabled track field.
  const auto result = file.read(Choices{});
  EXPECT_EQ(result.choices.music, c.shown.music);
  EXPECT_EQ(result.choices.effects, c.shown.effects);
  EXPECT_EQ(result.choices.track, c.shown.track);
  EXPECT_EQ(result.choices.trackEnabled, c.shown.trackEnabled);
  // An absent error and an empty message compare equal here, so a case with "" means that there is
  // nothing to show.
  EXPECT_EQ(result.error.value_or(""), c.error);
}

// In "0\r\n0\r\n1\r\n7\r\n1" the third line picks kSingle and enables the track field, the fourth
// gives track 7 and the fifth turns the effects on. The flags are matched as whole lines, so "1 "
// sets nothing. The case with a NUL passes its length, 14, because a string built from the bare
// literal would end at the NUL. The huge line is quoted as its first 64 characters and the byte
// 0x85, the ellipsis in CP1250.
INSTANTIATE_TEST_SUITE_P(
    Files, Reading,
    testing::Values(
        ReadCase{"SingleTrackSeven", "0\r\n0\r\n1\r\n7\r\n1", {kSingle, kOn, 7, true}, ""},
        ReadCase{"TwoDigitTrackThenEffects", "0\r\n0\r\n1\r\n12\r\n1", {kSingle, kOn, 12, true}, ""},
        ReadCase{"ThreeDigitTrackThenEffects", "0\r\n0\r\n1\r\n130\r\n0",
                 {kSingle, kOff, 130, true}, ""},
        ReadCase{"FinalLineEndReadsTheSame", "0\r\n0\r\n1\r\n12\r\n1\r\n", {kSingle, kOn, 12, true},
                 ""},
        ReadCase{"LineFeedsOnly", "0\n0\n1\n12\n1\n", {kSingle, kOn, 12, true}, ""},
        ReadCase{"NoMusic", "1\r\n0\r\n0\r\n0\r\n1", {kNoMusic, kOn, 1, false}, ""},
        ReadCase{"Random", "0\r\n1\r\n0\r\n0\r\n0", {kRandom, kOff, 1, false}, ""},
        ReadCase{"TrackIgnoredWithoutSingleTrack", "0\r\n1\r\n0\r\n55\r\n1",
                 {kRandom, kOn, 1, false}, ""},
        // Hand-edited files: every matching step runs, the last one decides.
        ReadCase{"NoMusicAndRandomGivesRandom", "1\r\n1\r\n0\r\n0\r\n1", {kRandom, kOn, 1, false},
                 ""},
        ReadCase{"NoMusicAndSingleGivesSingle", "1\r\n0\r\n1\r\n9\r\n1", {kSingle, kOn, 9, true},
                 ""},
        ReadCase{"OneWithASpaceMatchesNothing", "1 \r\n0\r\n0\r\n0\r\n1 ",
                 {kSingle, kOff, 1, false}, ""},
        ReadCase{"ShortFileLeavesTheRest", "0\r\n1\r\n", {kRandom, kOff, 1, false}, ""},
        ReadCase{"EmptyFile", "", {kSingle, kOff, 1, false}, ""},
        ReadCase{"LinesAfterTheFifthIgnored", "0\r\n0\r\n1\r\n3\r\n1\r\n0\r\nxyz",
                 {kSingle, kOn, 3, true}, ""},
        // The track field holds 1..130 whatever the file says.
        ReadCase{"TrackAboveTheLastIsTheLast", "0\r\n0\r\n1\r\n200\r\n1", {kSingle, kOn, 130, true},
                 ""},
        ReadCase{"TrackZeroIsTheFirst", "0\r\n0\r\n1\r\n0\r\n1", {kSingle, kOn, 1, true}, ""},
        ReadCase{"NegativeTrackIsTheFirst", "0\r\n0\r\n1\r\n-5\r\n1", {kSingle, kOn, 1, true}, ""},
        ReadCase{"TrackJustAboveTheLastIsTheLast", "0\r\n0\r\n1\r\n131\r\n1",
                 {kSingle, kOn, 130, true}, ""},
        // A number of any length is a number: too long is clamped like any other.
        ReadCase{"TrackBeyondAnyIntegerIsTheLast", "0\r\n0\r\n1\r\n99999999999999999999\r\n1",
                 {kSingle, kOn, 130, true}, ""},
        ReadCase{"TrackBelowAnyIntegerIsTheFirst", "0\r\n0\r\n1\r\n-99999999999999999999\r\n1",
                 {kSingle, kOn, 1, true}, ""},
        // A track that is no whole number is reported; the effects are read all the same.
        ReadCase{"TrackNotANumber", "0\r\n0\r\n1\r\nabc\r\n1", {kSingle, kOn, 1, true},
                 "'abc' is not a valid integer value"},
        ReadCase{"TrackWithASpace", "0\r\n0\r\n1\r\n12 \r\n0", {kSingle, kOff, 1, true},
                 "'12 ' is not a valid integer value"},
        ReadCase{"TrackMissing", "0\r\n0\r\n1\r\n", {kSingle, kOff, 1, true},
                 "'' is not a valid integer value"},
        // The box shows what is there: a NUL would end its text, a huge line never fit.
        ReadCase{"TrackWithANul", std::string("0\r\n0\r\n1\r\n1\0\r\n1", 14), {kSingle, kOn, 1, true},
                 "'1\\x00' is not a valid integer value"},
        ReadCase{"TrackWithAControlCharacter", "0\r\n0\r\n1\r\n1\x01\x7F\r\n1", {kSingle, kOn, 1, true},
                 "'1\\x01\\x7F' is not a valid integer value"},
        ReadCase{"HugeTrackLineIsCutShort", "0\r\n0\r\n1\r\n" + std::string(100000, 'x') + "\r\n1",
                 {kSingle, kOn, 1, true}, "'" + std::string(64, 'x') + "\x85' is not a valid integer value"},
        // Lone CRs end the lines, as the game reads them at start.
        ReadCase{"LoneCarriageReturns", "0\r0\r1\r12\r1", {kSingle, kOn, 12, true}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A file the tool did not write keeps its meaning for the game through a save:
// the tool reads it as the game's start does and writes the same choices.
TEST_F(DataFolder, SavingWhatWasReadKeepsTheGamesSettings) {
  // One file for each kind of line end: lone CR, lone LF and CRLF.
  for (const std::string bytes : {"0\r0\r1\r12\r1\r", "0\n1\n0\n0\n0", "1\r\n0\r\n0\r\n0\r\n1\r\n"}) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    install(bytes);
    // Must run before the save, which overwrites the file that the comparison needs.
    const auto before = assets::ReadConfigLines(sys::Folder{tmp.path()}, settings::kConfigName);
    ASSERT_EQ(file.save(file.read(Choices{}).choices).status, SaveStatus::Saved);
    const auto after = assets::ReadConfigLines(sys::Folder{tmp.path()}, settings::kConfigName);
    // The three music flags are compared by the row they select, not as text, so a save may write
    // them differently as long as the row stays the same.
    EXPECT_EQ(assets::musicRowOf(after[0], after[1], after[2]), assets::musicRowOf(before[0], before[1], before[2]));
    EXPECT_EQ(after[6], before[6]);
    EXPECT_EQ(after[4], before[4]);
  }
}

// Nothing is installed, so the folder is empty. A missing file is no error when reading, while a
// save reports it as NotFound.
TEST_F(DataFolder, MissingFileKeepsTheDesignState) {
  const auto result = file.read(Choices{});
  EXPECT_EQ(result.choices, Choices{});
  EXPECT_FALSE(result.error);
  EXPECT_TRUE(tmp.snapshot().empty()) << "reading created something";
}

TEST_F(DataFolder, ReadingChangesOnlyWhatMatches) {
  install("0\r\n0\r\n0\r\n0\r\nx");
  // Music, effects and track all differ from the design values, so a read that reset them instead
  // of leaving them alone would fail. The three 0 flags select nothing, and "x" is neither 1 nor
  // 0.
  const Choices current{kRandom, kOn, 42, false};
  EXPECT_EQ(file.read(current).choices, current);
}

TEST_F(DataFolder, FileNameFoundWhateverItsLetterCase) {
  tmp.touch("CONFIG.CFG", "0\r\n1\r\n0\r\n0\r\n1");
  EXPECT_EQ(file.read(Choices{}).choices.music, kRandom);
  ASSERT_EQ(file.save(Choices{kNoMusic, kOff, 1, false}).status, SaveStatus::Saved);
  // The whole snapshot is compared, so a second file named Config.cfg beside CONFIG.CFG would fail
  // the test: the save has to write to the name it found.
  EXPECT_EQ(tmp.snapshot(), (std::map<std::string, std::string>{{"CONFIG.CFG", "1\r\n0\r\n0\r\n0\r\n0"}}));
}

// ---- The track field ----------------------------------------------------------

TEST(TrackField, EnabledExactlyForSingleTrack) {
  EXPECT_TRUE(settings::trackFieldEnabled(kSingle));
  // The whole text has to match: one trailing space after kSingle is enough to disable the field.
  for (const std::string& other : {kNoMusic, kRandom, std::string("odtwarzane osobno"),
                                   kSingle + " ", std::string(""), std::string("Odtwarzane")})
    EXPECT_FALSE(settings::trackFieldEnabled(other)) << other;
}

// ---- Writing on "Zapisz": choices x effects x track -> exact bytes ------------

struct MusicCase {
  const char* name;
  std::string music;
  // The rows without kSingle pass 12 here but expect 0 as the fourth item, which shows that the
  // track is written for single track alone.
  int track;
  std::string lines;  // items 1-4 with their line ends
};
void PrintTo(const MusicCase& c, std::ostream* os) { *os << c.name; }
struct EffectsCase {
  const char* name;
  std::string effects;
  std::string last;  // item 5, never followed by a line end
};
void PrintTo(const EffectsCase& c, std::ostream* os) { *os << c.name; }

// Music text that equals none of the three choices gives four 0 items, and letter case counts.
// With kSingle the track is brought into 1 to 130, so 500 is written as 130 and 0 as 1.
const MusicCase kMusicCases[] = {
    {"NoMusic", kNoMusic, 12, "1\r\n0\r\n0\r\n0\r\n"},
    {"Random", kRandom, 12, "0\r\n1\r\n0\r\n0\r\n"},
    {"Single1", kSingle, 1, "0\r\n0\r\n1\r\n1\r\n"},
    {"Single12", kSingle, 12, "0\r\n0\r\n1\r\n12\r\n"},
    {"Single130", kSingle, 130, "0\r\n0\r\n1\r\n130\r\n"},
    // A number typed past the limits and saved with Enter never left the field.
    {"Single500", kSingle, 500, "0\r\n0\r\n1\r\n130\r\n"},
    {"Single0", kSingle, 0, "0\r\n0\r\n1\r\n1\r\n"},
    {"TypedText", "Cisza", 12, "0\r\n0\r\n0\r\n0\r\n"},
    {"OtherCase", "losowo", 12, "0\r\n0\r\n0\r\n0\r\n"},
    {"Empty", "", 12, "0\r\n0\r\n0\r\n0\r\n"},
};
// Text other than kOn or kOff leaves item 5 empty. With NoMusic the file is then
// "1\r\n0\r\n0\r\n0\r\n" and ends with the line end of item 4.
const EffectsCase kEffectsCases[] = {
    {"On", kOn, "1"},
    {"Off", kOff, "0"},
    {"OtherCase", "włączone"_cp, ""},
    {"Typed", "Tak", ""},
    {"TrailingSpace", kOn + " ", ""},
    {"Empty", "", ""},
};

class Writing : public DataFolder,
                public testing::WithParamInterface<std::tuple<MusicCase, EffectsCase>> {};

TEST_P(Writing, ReplacesTheFileWithExactlyTheItems) {
  const auto& [music, effects] = GetParam();
  // A longer old content, so any leftover byte would show.
  install("0\r\n0\r\n1\r\n130\r\n1\r\nold tail that must go\r\n");
  // trackEnabled is true in every combination, even for kRandom, where the expected track is still
  // 0: the music text decides what is written, not this flag.
  const SaveResult result = file.save(Choices{music.music, effects.effects, music.track, true});
  EXPECT_EQ(result.status, SaveStatus::Saved);
  EXPECT_EQ(config(), music.lines + effects.last);
  EXPECT_EQ(tmp.snapshot().size(), 1u) << "a temporary file was left behind";
}

// Ten music cases times six effects cases make 60 tests, each with its own folder.
INSTANTIATE_TEST_SUITE_P(
    ChoicesEffectsTrack, Writing,
    testing::Combine(testing::ValuesIn(kMusicCases), testing::ValuesIn(kEffectsCases)),
    [](const auto& info) {
      // Gives names such as Single12_On. GoogleTest needs them unique and made of letters, digits
      // and underscores, so new case names must keep to that.
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

TEST_F(DataFolder, SavedFileReadsBackAsSaved) {
  // An empty file is enough for the save to find its target; each later round overwrites the
  // result of the one before.
  install("");
  // The choices without kSingle must carry track 1 and a disabled field. Their track is written as
  // 0 and ignored on reading, so a 12 there would come back as the design value 1 and fail.
  for (const Choices& saved :
       {Choices{kNoMusic, kOn, 1, false}, Choices{kRandom, kOff, 1, false},
        Choices{kSingle, kOn, 130, true}, Choices{kSingle, kOff, 7, true}}) {
    ASSERT_EQ(file.save(saved).status, SaveStatus::Saved);
    const Choices design;
    EXPECT_EQ(file.read(design).choices, saved) << config();
  }
}

TEST_F(DataFolder, TheExampleOfTheToolsFormat) {
  // These 15 bytes are one more than the 14 expected below, so a save that did not shorten the
  // file would leave a byte behind.
  install("1\r\n0\r\n0\r\n0\r\n0\r\n");
  ASSERT_EQ(file.save(Choices{kSingle, kOn, 12, true}).status, SaveStatus::Saved);
  EXPECT_EQ(config(), std::string("\x30\x0D\x0A\x30\x0D\x0A\x31\x0D\x0A\x31\x32\x0D\x0A\x31", 14));
}

// ---- When saving cannot be done -----------------------------------------------

TEST_F(DataFolder, MissingFileIsNotCreatedAndTheMessageSaysWhere) {
  // An unrelated file makes the snapshot non-empty, so the comparison also shows that a failed
  // save leaves the folder's other content alone.
  tmp.touch("Music/1.mid", "MThd");
  const auto before = tmp.snapshot();
  const SaveResult result = file.save(Choices{kSingle, kOn, 12, true});
  EXPECT_EQ(result.status, SaveStatus::NotFound);
  EXPECT_EQ(tmp.snapshot(), before);
  // The result carries the full path even though no such file exists, because the message is built
  // from it.
  EXPECT_EQ(result.file, tmp.path() / "Config.cfg");
  const std::string message = settings::saveMessage(result);
  EXPECT_NE(message.find("Config.cfg"), std::string::npos) << message;
  EXPECT_NE(message.find(tmp.path().string()), std::string::npos) << message;
}

// A directory has the right name but cannot be written as a file, so the save reports NotFound and
// leaves it in place. The snapshot marks a directory with "<dir>".
TEST_F(DataFolder, FolderNamedConfigIsNotAFile) {
  tmp.mkdir("Config.cfg");
  EXPECT_EQ(file.save(Choices{}).status, SaveStatus::NotFound);
  EXPECT_EQ(tmp.snapshot().at("Config.cfg"), "<dir>");
}

// ---- Messages -----------------------------------------------------------------

TEST(SaveMessage, SuccessIsTheToolsText) {
  // The message is CP1250 text, where 0x9C is ś. The hex escape ends at the l because that is no
  // hex digit; a letter from a to f there would be taken into the escape.
  EXPECT_EQ(settings::saveMessage({SaveStatus::Saved, "/x/Config.cfg"}),
            std::string("Zmiany wprowadzone pomy\x9Clnie"));
}

TEST(SaveMessage, FolderNamesAreShownInTheWindowsCodePage) {
  const std::string message =
      settings::saveMessage({SaveStatus::NotFound, sys::pathFromUtf8("/home/zofia/Gry/Żółw/Config.cfg")});
  // The UTF-8 path comes out with one byte per letter: Ż is 0xAF, ó is 0xF3 and ł is 0xB3. The
  // path need not exist, since the message is made from the result alone.
  EXPECT_NE(message.find("/home/zofia/Gry/\xAF\xF3\xB3w"), std::string::npos) << message;
}

}  // namespace
