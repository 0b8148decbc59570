// The plain rules behind the spin edit, the progress bar and the memo.
#include <gtest/gtest.h>
#include <ostream>

#include "platform/ui/gauge_scale.h"
#include "platform/ui/spin_range.h"
#include "platform/sys/text_lines.h"

namespace {

// One row of typed text. previous is what the field held before the typing and is the answer when
// the text is no number; expected is the value parse must give.
struct SpinCase {
  const char* name;
  int min, max;
  const char* text;
  int previous;
  int expected;
};
// GoogleTest finds this overload by argument-dependent lookup and names the row in a failure;
// without it the struct would be printed as raw bytes.
void PrintTo(const SpinCase& c, std::ostream* os) { *os << c.name; }

class SpinParse : public ::testing::TestWithParam<SpinCase> {};

TEST_P(SpinParse, TypedTextBecomesAValueInsideTheBounds) {
  const SpinCase& c = GetParam();
  EXPECT_EQ((ui::SpinRange{c.min, c.max}.parse(c.text, c.previous)), c.expected);
}

// Columns are name, min, max, text, previous, expected. Rows that clamp use a previous value that
// differs from the expected one, so falling back cannot pass for clamping: "131" in 1..130 with 5
// before must give 130. Text that is not wholly a number counts as none, so "1a" keeps 42 and does
// not become 1. The twenty-digit number is too large even for 64 bits and must still end at 130.
// Equal bounds, here 0 and 0, switch clamping off.
const SpinCase kSpinCases[] = {
    {"InsideTheBounds", 1, 130, "12", 1, 12},
    {"AtTheMinimum", 1, 130, "1", 5, 1},
    {"AtTheMaximum", 1, 130, "130", 5, 130},
    {"AboveTheMaximumClamps", 1, 130, "131", 5, 130},
    {"BelowTheMinimumClamps", 1, 130, "0", 5, 1},
    {"NegativeClampsToTheMinimum", 1, 130, "-7", 5, 1},
    {"HugeNumbersClampRatherThanWrap", 1, 130, "99999999999999999999", 5, 130},
    {"EmptyTextKeepsThePreviousValue", 1, 130, "", 42, 42},
    {"LettersKeepThePreviousValue", 1, 130, "1a", 42, 42},
    {"SpacesAroundAreIgnored", 1, 130, " 7 ", 1, 7},
    {"EqualBoundsMeanNoBounds", 0, 0, "5000", 1, 5000},
    {"NegativeWhereAllowed", -10, 10, "-3", 0, -3},
};

// The row's name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, SpinParse, ::testing::ValuesIn(kSpinCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The second argument is the position the character would take. A minus passes only at position 0
// and only when the minimum is below zero, so 1..130 refuses it and -5..5 takes it once, at the
// front.
TEST(SpinRange, OnlyDigitsAndALeadingMinusWhereNegativesAreAllowedMayBeTyped) {
  const ui::SpinRange track{1, 130};
  EXPECT_TRUE(track.accepts('0', 0));
  EXPECT_TRUE(track.accepts('9', 3));
  EXPECT_FALSE(track.accepts('-', 0));
  EXPECT_FALSE(track.accepts('a', 0));
  EXPECT_FALSE(track.accepts('.', 1));
  const ui::SpinRange signed_{-5, 5};
  EXPECT_TRUE(signed_.accepts('-', 0));
  EXPECT_FALSE(signed_.accepts('-', 1));
}

// Rows have no name; PrintTo tells them apart by range and progress. pixelsOf200 is the filled
// part of a bar 200 pixels wide.
struct GaugeCase {
  int min, max, progress;
  int percent;
  int pixelsOf200;
};
void PrintTo(const GaugeCase& c, std::ostream* os) { *os << c.min << ".." << c.max << " at " << c.progress; }

class GaugePercent : public ::testing::TestWithParam<GaugeCase> {};

// Percent and pixels are each rounded down from the progress itself, not one from the other: 2 of
// 3 is 66 percent but 133 pixels, where 66 percent of 200 would be 132. At 237 of 238 the results
// are 99 and 199, so a full bar means the work is done.
TEST_P(GaugePercent, RoundsDownSoOnlyTheEndShowsAHundred) {
  const GaugeCase& c = GetParam();
  EXPECT_EQ(ui::percentDone(c.min, c.max, c.progress), c.percent);
  EXPECT_EQ(ui::filledPixels(c.min, c.max, c.progress, 200), c.pixelsOf200);
}

// Progress outside the range is held to its ends: 150 of 100 shows 100, and -5 shows 0. A range
// that is empty (0..0) or reversed (5..1) gives 0 and must not divide by zero. The last row needs
// arithmetic wider than 32 bits, since 1999999999 times 100 does not fit an int.
INSTANTIATE_TEST_SUITE_P(Table, GaugePercent,
                         ::testing::Values(GaugeCase{0, 100, 0, 0, 0}, GaugeCase{0, 100, 50, 50, 100},
                                           GaugeCase{0, 238, 1, 0, 0}, GaugeCase{0, 238, 3, 1, 2},
                                           GaugeCase{0, 238, 237, 99, 199}, GaugeCase{0, 238, 238, 100, 200},
                                           GaugeCase{0, 3, 2, 66, 133}, GaugeCase{10, 20, 15, 50, 100},
                                           GaugeCase{0, 100, 150, 100, 200}, GaugeCase{0, 100, -5, 0, 0},
                                           GaugeCase{0, 0, 0, 0, 0}, GaugeCase{5, 1, 3, 0, 0},
                                           GaugeCase{0, 2000000000, 1999999999, 99, 199}));

// ground is the colour behind the percentage, other the colour it would like to take, and ink the
// one it must get.
struct InkCase {
  const char* name;
  gfx::Color ground, other, ink;
};
void PrintTo(const InkCase& c, std::ostream* os) { *os << c.name; }

class GaugeInk : public ::testing::TestWithParam<InkCase> {};

TEST_P(GaugeInk, ThePercentageTakesTheOtherColourOnlyWhereItStandsOut) {
  const InkCase& c = GetParam();
  EXPECT_EQ(ui::percentInk(c.ground, c.other), c.ink);
}

constexpr gfx::Color kInstallerBlue{0x1F, 0x6F, 0xD1};
// Where other is too close to ground, the ink falls back to black or white, whichever shows on
// that ground: white on black and on both blues, black on yellow and gray. The installer's blue is
// kept on white but gives way to white on black.
INSTANTIATE_TEST_SUITE_P(
    Table, GaugeInk,
    ::testing::Values(InkCase{"BlackOnWhite", gfx::colors::white, gfx::colors::black, gfx::colors::black},
                      InkCase{"WhiteOnBlack", gfx::colors::black, gfx::colors::white, gfx::colors::white},
                      InkCase{"InstallerBlueOnWhite", gfx::colors::white, kInstallerBlue, kInstallerBlue},
                      InkCase{"InstallerBlackPart", gfx::colors::black, kInstallerBlue, gfx::colors::white},
                      InkCase{"InstallerBluePart", kInstallerBlue, gfx::colors::black, gfx::colors::white},
                      InkCase{"PureBlueOverBlack", gfx::colors::black, gfx::colors::blue, gfx::colors::white},
                      InkCase{"BlackOverPureBlue", gfx::colors::blue, gfx::colors::black, gfx::colors::white},
                      InkCase{"YellowBesideWhite", gfx::colors::yellow, gfx::colors::white, gfx::colors::black},
                      InkCase{"SameColours", gfx::colors::gray, gfx::colors::gray, gfx::colors::black}),
    [](const auto& info) { return std::string(info.param.name); });

struct LinesCase {
  const char* name;
  const char* text;
  std::vector<std::string> lines;
};
void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }

class MemoLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(MemoLines, EveryKindOfLineEndSplitsTheSame) {
  EXPECT_EQ(sys::splitLines(GetParam().text), GetParam().lines);
}

// A line end closes a line and does not open another, so "a\nb\n" is two lines, "\r\n" is one
// empty line and "" is none. CR LF counts as one end, but LF CR as two, with an empty line
// between. In the last row the dot also ends the escape \x9F; a hex digit there would be read as
// part of it.
const LinesCase kLineCases[] = {
    {"CrLf", "a\r\nb\r\n", {"a", "b"}},
    {"Lf", "a\nb\n", {"a", "b"}},
    {"Cr", "a\rb\r", {"a", "b"}},
    {"NoEndAfterTheLastLine", "a\r\nb", {"a", "b"}},
    {"MixedEnds", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
    {"EmptyLinesStay", "a\r\n\r\nb", {"a", "", "b"}},
    {"LfCrIsTwoEnds", "a\n\rb", {"a", "", "b"}},
    {"Empty", "", {}},
    {"OnlyALineEnd", "\r\n", {""}},
    {"Cp1250BytesPassUntouched", "DATA\\Muzyka\\\xA3\xF3\x9F.mid\r\n", {"DATA\\Muzyka\\\xA3\xF3\x9F.mid"}},
};

INSTANTIATE_TEST_SUITE_P(Table, MemoLines, ::testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Join ends the last line too, and the round trip still gives three lines because split adds no
// empty line after a final end.
TEST(MemoLines, JoinWritesCrLfAfterEachLine) {
  EXPECT_EQ(sys::joinLines({"a", "", "b"}), "a\r\n\r\nb\r\n");
  EXPECT_EQ(sys::splitLines(sys::joinLines({"a", "", "b"})), (std::vector<std::string>{"a", "", "b"}));
}

}  // namespace
