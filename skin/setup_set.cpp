#include "skin/setup_set.h"

#include <functional>
#include <string>

#include "skin/bmp_writer.h"
#include "skin/png_writer.h"
#include "skin/setup_pictures.h"

namespace skin {
namespace {

// The extension is added here, so the names in the list below go without it.
Asset bmp(const std::string& name, const Image& image) { return {name + ".bmp", encode_bmp(image)}; }

}  // namespace

std::vector<Asset> setup_assets() {
  using setup_palette::footer;
  constexpr Rgb white = palette::white;
  struct Drawn {
    const char* name;
    std::function<Image(int scale)> draw;
  };
  auto button = [](const char* label, int width, int height, SetupButton kind, Rgb background) {
    return [=](int scale) { return setup_button(label, width, height, kind, background, scale); };
  };
  // The wizard's buttons sit on the footer; the others on the white of their windows.
  const Drawn drawn[] = {
      {"SetupHeader", setup_header},
      {"SetupFooter", setup_footer},
      {"SetupSide", setup_side},
      {"BtnWstecz", button("« Wstecz", 96, 30, SetupButton::secondary, footer)},
      {"BtnDalej", button("Dalej »", 112, 30, SetupButton::primary, footer)},
      {"BtnZakoncz", button("Zakończ", 96, 30, SetupButton::secondary, footer)},
      {"BtnPrzegladaj", button("Przeglądaj...", 104, 26, SetupButton::secondary, white)},
      {"BtnTak", button("Tak", 84, 28, SetupButton::primary, white)},
      {"BtnNie", button("Nie", 84, 28, SetupButton::secondary, white)},
      {"BtnOK", button("OK", 84, 28, SetupButton::primary, white)},
      {"BtnAnuluj", button("Anuluj", 84, 28, SetupButton::secondary, white)},
  };
  std::vector<Asset> out;
  // Each picture as PNG (small and exact), and its drawings at 2x and 3x for
  // dense screens ("<name>_x2.png", "<name>_x3.png").
  for (const Drawn& d : drawn) {
    out.push_back({std::string(d.name) + ".png", opaque_png(d.draw(1))});
    for (const int scale : {2, 3})
      out.push_back({std::string(d.name) + "_x" + std::to_string(scale) + ".png", opaque_png(d.draw(scale))});
  }
  // The pointers, bitmaps as the window system's cursor path reads them, are
  // enlarged by the window system's side of a dense screen.
  out.push_back(bmp("CurArrow", setup_arrow_cursor()));
  out.push_back(bmp("CurHand", setup_hand_cursor()));
  return out;
}

}  // namespace skin
