/*
 * Defines the constant tables that tell the three level screens apart. TfLevel keeps a reference
 * to its table, so a table must outlive the screen built from it.
 */
#include "game/gameplay/level_traits.h"

#include "game/gameplay/word_lists.h"

namespace gameplay {

namespace {
constexpr gfx::Color kBlue{0, 0, 255};
constexpr gfx::Color kYellow{255, 255, 0};
// TfLevel::LoadPictures picks these by index and cuts off as many characters as "DATA\\images\\"
// has, so each path must start with that folder.
constexpr std::array<const char*, 3> kMenuOptions = {"DATA\\images\\opcje DEACTIV.bmp", "DATA\\images\\opcje ACTIV.bmp",
                                                     "DATA\\images\\opcje CLICK.bmp"};
constexpr std::array<const char*, 3> kLevelOptions = {"DATA\\images\\opcje Dpoz.bmp", "DATA\\images\\opcje Apoz.bmp",
                                                      "DATA\\images\\opcje Cpoz.bmp"};
}  // namespace

// The box panel stays centred over the gallows: wider words start further left.
const LevelTraits kEasy = {
    1, "fLatwy1", easyWords, 1, 202, 153, {10, 36, 62, 90, 120}, {192, 107}, "DATA\\images\\Latwy.jpg",
    kMenuOptions, "DATA\\images\\tytul_latwy.bmp", "DATA\\images\\tytul_latwy_p.bmp", "fPpytanko1",
    gfx::colors::white, kBlue, gfx::colors::windowText, 5, "TablicaLatwy"};

// With firstBox 0 the six boxes are Lit0 to Lit5; the seventh boxLefts entry is zero-filled and
// unread, as addBoxes stops at wordLength.
const LevelTraits kMedium = {
    2, "fSredni1", mediumWords, 0, 187, 183, {11, 36, 66, 98, 128, 157}, {227, 111}, "DATA\\images\\Sredni.jpg",
    kLevelOptions, "DATA\\images\\tytul_sredni.bmp", "DATA\\images\\tytul_sredni_p.bmp", "fPpytanko1",
    gfx::colors::black, kBlue, gfx::colors::windowText, 6, "TablicaSredni"};

// Left and width change together: 163 + 231 / 2 gives the centre 278.5, as do 202 + 153 / 2 and
// 187 + 183 / 2.
const LevelTraits kHard = {
    3, "fTrudny1", hardWords, 1, 163, 231, {17, 47, 77, 106, 135, 164, 195}, {187, 80}, "DATA\\images\\Trudny.jpg",
    kLevelOptions, "DATA\\images\\tytul_trudny.bmp", "DATA\\images\\tytul_trudny_p.bmp", "fPpytanko2",
    gfx::colors::white, kYellow, gfx::colors::white, 7, "TablicaTrudny"};

}  // namespace gameplay
