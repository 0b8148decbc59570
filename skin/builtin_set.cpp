#include "skin/builtin_set.h"

#include <string>

#include "skin/backgrounds.h"
#include "skin/bmp_writer.h"
#include "skin/chrome.h"
#include "skin/gallows.h"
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

Asset bmp(const std::string& name, const Image& image) { return {name + ".bmp", encode_bmp(image)}; }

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
  return out;
}

}  // namespace skin
