#include "skin/builtin_set.h"

#include <cstdio>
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

// Each sharper background, and "Ostre": one line per skin file that has one,
// "<working file name> <fingerprint of the stock file, hex> <resource>".
void add_sharper_backgrounds(std::vector<Asset>& out) {
  std::string list;
  for (const Background& b : backgrounds()) {
    if (b.sharper == Sharper::no) continue;
    const std::string resource = b.name + "Ostry";
    const int height = (kSharperWidth * b.height + b.width / 2) / b.width;
    out.push_back({resource + ".jpg", encode_jpeg(b.draw(kSharperWidth, height), kSharperQuality)});
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx",
                  static_cast<unsigned long long>(
                      fingerprint(encode_skin_picture(Format::jpeg, b.draw(b.width, b.height)))));
    list += b.name + ".jpg " + hex + " " + resource + "\n";
  }
  out.push_back({"Ostre.txt", {list.begin(), list.end()}});
}

}  // namespace

std::vector<Asset> builtin_assets() {
  std::vector<Asset> out;
  for (int stage = 0; stage < kGallowsStages; ++stage) out.push_back(bmp(std::to_string(stage) + "BIT", gallows(stage)));
  out.push_back(bmp("ID_MYCURSOR", cursor()));
  // The main bar is stretched when the window is maximised, so its corners stay square.
  out.push_back(bmp("PasekTytulu", title_bar(kMainTitleWidth, Corners::square)));
  out.push_back(bmp("PasekAutorzy", title_bar(kAuthorsTitleWidth, Corners::rounded)));
  out.push_back(bmp("PasekWyjscie", title_bar(kExitTitleWidth, Corners::rounded)));
  out.push_back(bmp("PasekUsunwynik", title_bar(kResetTitleWidth, Corners::rounded)));
  out.push_back(bmp("max", maximise_glyph()));
  out.push_back(bmp("min", minimise_glyph()));
  out.push_back(bmp("LoadIMG", loading_text()));
  // The level screens' points boards, at the size they are shown.
  out.push_back(bmp("TablicaLatwy", score_plaque(Level::easy, kPlaqueWidth, kPlaqueHeight)));
  out.push_back(bmp("TablicaSredni", score_plaque(Level::medium, kPlaqueWidth, kPlaqueHeight)));
  out.push_back(bmp("TablicaTrudny", score_plaque(Level::hard, kPlaqueWidth, kPlaqueHeight)));
  // The name entry's desk, stretched by the game under its controls.
  out.push_back(bmp("Biurko", name_entry_desk(290, 130)));
  // The score screen's chalk: the table's rules (headings, six rows 24 apart)
  // and the frame round the level's title, laid by the game under those controls.
  out.push_back(bmp("TabelaWynikow", score_table_rules(400, 150, 6, 24, 6)));
  out.push_back(bmp("RamkaPoziomu", level_choice_frame(164, 45)));
  // The options' frame round each group of controls, where the groups lie apart.
  out.push_back(bmp("RamkaGrupy", options_group_frame(120, 90)));
  add_sharper_backgrounds(out);
  return out;
}

}  // namespace skin
