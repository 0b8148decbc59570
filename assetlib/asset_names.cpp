/*
 * Switches the skin pictures of one folder between their disguised and working extensions by
 * walking one constant table. A row gives a base name and a picture kind; the kind selects the
 * pair of extensions, and the direction decides which of the two resulting names is the source.
 * Both public switches share one loop over a single listing of the folder, so table order is
 * rename order. The result reflects just the final row, whatever happened before it.
 */
#include "assetlib/asset_names.h"

#include <array>

#include "platform/sys/cp1250.h"

namespace assetlib {
namespace {

// A name in CP1250 with static storage, so the table can view it.
template <sys::cp1250::Utf8Literal S>
inline constexpr auto kName = sys::cp1250::makeLiteral<S>();

// The text is a template argument, so its CP1250 form is a compile-time constant, and rows with
// the same text, such as the repeated "ok ACTIV", view the same characters.
template <sys::cp1250::Utf8Literal S>
constexpr RenameRow bmp() {
  return {std::string_view(kName<S>.text, kName<S>.size), PictureKind::Bitmap};
}
template <sys::cp1250::Utf8Literal S>
constexpr RenameRow jpg() {
  return {std::string_view(kName<S>.text, kName<S>.size), PictureKind::Jpeg};
}

// Kept exactly as shipped, repeats and all: the same list serves both
// directions, and the capital-Ó rows (29-31) come before the small-ó ones
// (41-43) naming the same files.
constexpr std::array<RenameRow, 94> kRows = {
    bmp<"Nowa Gra DEACTIV">(),  // 1
    bmp<"Nowa Gra DEACTIV">(),  // 2, repeat of 1
    bmp<"Nowa Gra ACTIV">(),
    bmp<"Nowa Gra CLICK">(),
    bmp<"Wyniki DEACTIV">(),  // 5
    bmp<"Wyniki ACTIV">(),
    bmp<"Wyniki CLICK">(),
    bmp<"autorzy DEACTIV">(),
    bmp<"autorzy ACTIV">(),
    bmp<"autorzy CLICK">(),  // 10
    bmp<"wyjscie DEACTIV">(),
    bmp<"wyjscie ACTIV">(),
    bmp<"wyjscie CLICK">(),
    bmp<"opcje DEACTIV">(),
    bmp<"opcje ACTIV">(),  // 15
    bmp<"opcje CLICK">(),
    bmp<"opcje Dpoz">(),
    bmp<"opcje Apoz">(),
    bmp<"opcje Cpoz">(),
    bmp<"Latwy">(),  // 20
    bmp<"Latwy_activ">(),
    bmp<"Latwy_click">(),
    bmp<"Sredni">(),
    bmp<"Sredni activ">(),
    bmp<"Sredni click">(),  // 25
    bmp<"Trudny">(),
    bmp<"Trudny activ">(),
    bmp<"Trudny click">(),
    bmp<"powrÓt">(),
    bmp<"powrÓt activ">(),  // 30
    bmp<"powrÓt click">(),
    bmp<"tytuł_p">(),
    bmp<"tytuł">(),
    bmp<"ok DEACTIV">(),
    bmp<"ok ACTIV">(),  // 35
    bmp<"ok CLICK">(),
    bmp<"Klawiatura">(),
    bmp<"Klawiatura activ">(),
    bmp<"Klawiatura click">(),
    bmp<"okno">(),  // 40
    bmp<"powrót">(),
    bmp<"powrót activ">(),
    bmp<"powrót click">(),
    bmp<"Miejsce">(),
    bmp<"Imie">(),  // 45
    bmp<"punkty">(),
    bmp<"Left">(),
    bmp<"Left activ">(),
    bmp<"Left click">(),
    bmp<"Right">(),  // 50
    bmp<"Right activ">(),
    bmp<"Right click">(),
    bmp<"Latwy_w">(),
    bmp<"Sredni_w">(),
    bmp<"Trudny_w">(),  // 55
    bmp<"powrót">(),    // 56-58, repeats of 41-43
    bmp<"powrót activ">(),
    bmp<"powrót click">(),
    bmp<"ok DEACTIV">(),  // 59-61, repeats of 34-36
    bmp<"ok ACTIV">(),    // 60
    bmp<"ok CLICK">(),
    bmp<"tak DEACTIV">(),
    bmp<"tak ACTIV">(),
    bmp<"tak CLICK">(),
    bmp<"nie DEACTIV">(),  // 65
    bmp<"nie ACTIV">(),
    bmp<"nie CLICK">(),
    bmp<"anuluj DEACTIV_p">(),
    bmp<"anuluj ACTIV_p">(),
    bmp<"anuluj CLICK_p">(),  // 70
    bmp<"tytul">(),
    bmp<"ok DEACTIV">(),  // 72-74, repeats of 34-36
    bmp<"ok ACTIV">(),
    bmp<"ok CLICK">(),
    bmp<"anuluj deactiv">(),  // 75
    bmp<"anuluj activ">(),
    bmp<"anuluj click">(),
    bmp<"Right">(),  // 78-80, repeats of 50-52
    bmp<"Right activ">(),
    bmp<"Right click">(),  // 80
    bmp<"Left">(),         // 81-83, repeats of 47-49
    bmp<"Left activ">(),
    bmp<"Left click">(),
    bmp<"Yeach">(),
    jpg<"Opcje">(),  // 85
    jpg<"pytanko">(),
    jpg<"wygrana">(),
    jpg<"wyniki">(),
    jpg<"Trudny">(),
    jpg<"Sredni">(),  // 90
    jpg<"Latwy">(),
    jpg<"Autorzy">(),
    jpg<"Poziom">(),
    jpg<"Menu">(),  // 94: its status is the result
};

// There is no trailing separator: pathOf adds it, while the folder listing takes this text as it
// is.
constexpr std::string_view kFolder = "DATA\\images";

// Anything but Bitmap falls through to the Jpeg pair, so a new PictureKind needs its own branch
// here or it gets .djs and .jpg.
std::string_view extensionOf(PictureKind kind, bool disguised) {
  if (kind == PictureKind::Bitmap) return disguised ? ".dje" : ".bmp";
  return disguised ? ".djs" : ".jpg";
}

// The extension keeps equal base names of different kinds apart: row 20 gives "Latwy.dje" and row
// 91 "Latwy.djs".
std::string nameOf(const RenameRow& row, bool disguised) {
  return std::string(row.base).append(extensionOf(row.kind, disguised));
}

// Serves the two public path functions. The switch uses nameOf instead, because its listing is
// already that of kFolder.
std::string pathOf(const RenameRow& row, bool disguised) {
  return std::string(kFolder).append("\\").append(nameOf(row, disguised));
}

enum class Direction { ToWorking, ToDisguised };

int switchNames(const sys::Folder& base, Direction direction) {
  // The folder is read once; each row then finds its names in that listing.
  sys::ListedFolder images = base.list(kFolder);
  // Overwritten by each row, so an earlier failure is forgotten. A failure is also ordinary: once
  // row 1 has moved its file, row 2 looks for a source name that is gone, so a false result must
  // not end the loop.
  bool lastDone = false;
  for (const RenameRow& row : kRows) {
    const std::string disguised = nameOf(row, true);
    const std::string working = nameOf(row, false);
    lastDone = direction == Direction::ToWorking ? images.renameFile(disguised, working)
                                                 : images.renameFile(working, disguised);
  }
  // A -1 may just mean that Menu already had its target name, as on a second run in the same
  // direction; it says nothing about the other rows.
  return lastDone ? 0 : -1;
}

}  // namespace

// The span views a constant with static storage, so callers may keep it, and the row views in it,
// for the whole run.
std::span<const RenameRow> renameRows() { return kRows; }

std::string disguisedPath(const RenameRow& row) { return pathOf(row, true); }
std::string workingPath(const RenameRow& row) { return pathOf(row, false); }

int djeToBmp(const sys::Folder& base) { return switchNames(base, Direction::ToWorking); }
int bmpToDje(const sys::Folder& base) { return switchNames(base, Direction::ToDisguised); }

}  // namespace assetlib
