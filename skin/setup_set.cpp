/*
 * Draws the setup programs' pictures, encodes each as a BMP and returns them as one list of named
 * assets. Every call renders the whole set afresh.
 */
#include "skin/setup_set.h"

#include <string>

#include "skin/bmp_writer.h"
#include "skin/setup_pictures.h"

namespace skin {
namespace {

// The extension is added here, so the names in the list below go without it.
Asset bmp(const std::string& name, const Image& image) { return {name + ".bmp", encode_bmp(image)}; }

}  // namespace

// A button's last argument must be the colour it will lie on, since its soft edges are blended
// into that colour for good. A button moved to another ground needs a new colour here, or a fringe
// shows.
std::vector<Asset> setup_assets() {
  using setup_palette::footer;
  constexpr Rgb white = palette::white;
  // The wizard's buttons sit on the footer; the others on the white of their windows.
  return {
      bmp("SetupHeader", setup_header()),
      bmp("SetupFooter", setup_footer()),
      bmp("SetupSide", setup_side()),
      bmp("BtnWstecz", setup_button("« Wstecz", 96, 30, SetupButton::secondary, footer)),
      bmp("BtnDalej", setup_button("Dalej »", 112, 30, SetupButton::primary, footer)),
      bmp("BtnZakoncz", setup_button("Zakończ", 96, 30, SetupButton::secondary, footer)),
      bmp("BtnPrzegladaj", setup_button("Przeglądaj...", 104, 26, SetupButton::secondary, white)),
      bmp("BtnTak", setup_button("Tak", 84, 28, SetupButton::primary, white)),
      bmp("BtnNie", setup_button("Nie", 84, 28, SetupButton::secondary, white)),
      bmp("BtnOK", setup_button("OK", 84, 28, SetupButton::primary, white)),
      bmp("BtnAnuluj", setup_button("Anuluj", 84, 28, SetupButton::secondary, white)),
      bmp("CurArrow", setup_arrow_cursor()),
      bmp("CurHand", setup_hand_cursor()),
  };
}

}  // namespace skin
