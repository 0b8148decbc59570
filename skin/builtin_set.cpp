#include "skin/builtin_set.h"

#include <cstdio>
#include <functional>
#include <string>

#include "skin/backgrounds.h"
#include "skin/bmp_writer.h"
#include "skin/catalogue.h"
#include "skin/chrome.h"
#include "skin/data_set.h"
#include "skin/fingerprint.h"
#include "skin/gallows.h"
#include "skin/jpeg_writer.h"
#include "skin/loading_text.h"
#include "skin/png_writer.h"

namespace skin {
namespace {

// Widths of the title bars of the main window and of the three small dialogs.
constexpr int kMainTitleWidth = 556;
constexpr int kAuthorsTitleWidth = 287;
constexpr int kExitTitleWidth = 344;
constexpr int kResetTitleWidth = 326;
// The level screens' points board, nailed past the top and right edges.
constexpr int kPlaqueWidth = 152;
constexpr int kPlaqueHeight = 142;

// The sharper backgrounds are this wide: a filled screen of 1920 x 1080 only
// scales them down.
constexpr int kSharperWidth = 1920;
// Smooth painted scenes hold up at a lower quality than the stock files' 90:
// at 80 they look as at 85, even at twice their size, and are a fifth smaller.
constexpr int kSharperQuality = 80;

Asset bmp(const std::string& name, const Image& image) { return {name + ".bmp", encode_bmp(image)}; }

std::string hex_fingerprint(const std::vector<std::uint8_t>& bytes) {
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fingerprint(bytes)));
  return hex;
}

// Each sharper background, and "Ostre": one line per skin file that has one,
// "<working file name> <fingerprint of the stock file, hex> <resource>".
void add_sharper_backgrounds(std::vector<Asset>& out) {
  std::string list;
  for (const Background& b : backgrounds()) {
    if (b.sharper == Sharper::no) continue;
    const std::string resource = b.name + "Ostry";
    const int height = (kSharperWidth * b.height + b.width / 2) / b.width;
    out.push_back({resource + ".jpg", encode_jpeg(b.draw(kSharperWidth, height), kSharperQuality)});
    const std::string hex = hex_fingerprint(encode_skin_picture(Format::jpeg, b.draw(b.width, b.height)));
    list += b.name + ".jpg " + hex + " " + resource + "\n";
  }
  out.push_back({"Ostre.txt", {list.begin(), list.end()}});
}

// The skin's bitmaps drawn at 2x and 3x, as PNG files (lossless: the key colour
// stays exact and the hard edges hard) one after another in "GesteRysunki", and
// "Geste": one line per drawing, tab-separated (names hold spaces),
// "<working file name, UTF-8>\t<fingerprint of the stock file, hex>\t<scale>\t<offset>\t<length>".
void add_dense_drawings(std::vector<Asset>& out) {
  std::string list;
  std::vector<std::uint8_t> drawings;
  for (const Picture& p : skin_pictures()) {
    if (p.format != Format::bmp) continue;
    const std::string hex = hex_fingerprint(encode_skin_picture(p.format, p.draw(1)));
    for (const int scale : kDenseScales) {
      const std::vector<std::uint8_t> png = opaque_png(p.draw(scale));
      list += p.name + ".bmp\t" + hex + "\t" + std::to_string(scale) + "\t" + std::to_string(drawings.size()) + "\t" +
              std::to_string(png.size()) + "\n";
      drawings.insert(drawings.end(), png.begin(), png.end());
    }
  }
  out.push_back({"Geste.txt", {list.begin(), list.end()}});
  out.push_back({"GesteRysunki.bin", std::move(drawings)});
}

// A built-in picture: its resource name and its drawing at a scale.
struct Builtin {
  std::string name;
  std::function<Image(int scale)> draw;
};

std::vector<Builtin> builtin_pictures() {
  std::vector<Builtin> out;
  for (int stage = 0; stage < kGallowsStages; ++stage)
    out.push_back({std::to_string(stage) + "BIT", [stage](int s) { return gallows(stage, s); }});
  // The main bar is stretched when the window is maximised, so its corners stay square.
  out.push_back({"PasekTytulu", [](int s) { return title_bar(kMainTitleWidth, Corners::square, s); }});
  out.push_back({"PasekAutorzy", [](int s) { return title_bar(kAuthorsTitleWidth, Corners::rounded, s); }});
  out.push_back({"PasekWyjscie", [](int s) { return title_bar(kExitTitleWidth, Corners::rounded, s); }});
  out.push_back({"PasekUsunwynik", [](int s) { return title_bar(kResetTitleWidth, Corners::rounded, s); }});
  out.push_back({"max", maximise_glyph});
  out.push_back({"min", minimise_glyph});
  out.push_back({"LoadIMG", loading_text});
  // The level screens' points boards, at the size they are shown.
  out.push_back({"TablicaLatwy", [](int s) { return score_plaque(Level::easy, kPlaqueWidth, kPlaqueHeight, s); }});
  out.push_back({"TablicaSredni", [](int s) { return score_plaque(Level::medium, kPlaqueWidth, kPlaqueHeight, s); }});
  out.push_back({"TablicaTrudny", [](int s) { return score_plaque(Level::hard, kPlaqueWidth, kPlaqueHeight, s); }});
  // The name entry's desk, stretched by the game under its controls.
  out.push_back({"Biurko", [](int s) { return name_entry_desk(290, 130, s); }});
  // The score screen's chalk: the table's rules (headings, six rows 24 apart)
  // and the frame round the level's title, laid by the game under those controls.
  out.push_back({"TabelaWynikow", [](int s) { return score_table_rules(400, 150, 6, 24, 6, s); }});
  out.push_back({"RamkaPoziomu", [](int s) { return level_choice_frame(164, 45, s); }});
  // The options' frame round each group of controls, where the groups lie apart.
  out.push_back({"RamkaGrupy", [](int s) { return options_group_frame(120, 90, s); }});
  return out;
}

}  // namespace

std::vector<Asset> builtin_assets() {
  std::vector<Asset> out;
  // Each picture as "<name>.png" (lossless and a fraction of the bitmap's
  // size, the key colour exact), and its dense drawings "<name>_x2.png" and
  // "<name>_x3.png" (built in, so no fingerprint: nothing can stand in their place).
  for (const Builtin& b : builtin_pictures()) {
    out.push_back({b.name + ".png", opaque_png(b.draw(1))});
    for (const int scale : kDenseScales)
      out.push_back({b.name + "_x" + std::to_string(scale) + ".png", opaque_png(b.draw(scale))});
  }
  // The cursor, a bitmap as the window system's cursor path reads it, is
  // enlarged by the window system's side of a dense screen.
  out.push_back(bmp("ID_MYCURSOR", cursor()));
  add_sharper_backgrounds(out);
  add_dense_drawings(out);
  return out;
}

}  // namespace skin
