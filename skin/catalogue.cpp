#include "skin/catalogue.h"

#include <string>
#include <string_view>

#include "skin/backgrounds.h"
#include "skin/buttons.h"
#include "skin/emblems.h"

namespace skin {
namespace {

struct Size {
  int width;
  int height;
};

// The file names of one button's idle, hovered and pressed looks.
struct Names {
  std::string idle, hover, pressed;
};

Names spaced_caps(std::string_view base) {  // "base DEACTIV", "base ACTIV", "base CLICK"
  const std::string b(base);
  return {b + " DEACTIV", b + " ACTIV", b + " CLICK"};
}

Names bare(std::string_view base, std::string_view joint = " ") {  // "base", "base activ", "base click"
  const std::string b(base), j(joint);
  return {b, b + j + "activ", b + j + "click"};
}

void add_button(std::vector<Picture>& out, const Names& names, std::string label, Size idle, Size grown,
                Finish finish = Finish::honey, double font_size = 0) {
  auto look = [=](Size size, Look l) {
    return [=](int scale) { return plank_button(label, size.width, size.height, l, finish, font_size, scale); };
  };
  out.push_back({names.idle, Format::bmp, look(idle, Look::idle)});
  out.push_back({names.hover, Format::bmp, look(grown, Look::hover)});
  out.push_back({names.pressed, Format::bmp, look(grown, Look::pressed)});
}

// A button whose planks lie inside pictures of other sizes: `idle` and `grown` are
// the pictures, the places the planks in them.
void add_placed_button(std::vector<Picture>& out, const Names& names, std::string label, Size idle,
                       PlankPlace idle_plank, Size grown, PlankPlace grown_plank, double font_size) {
  auto look = [=](Size size, PlankPlace plank, Look l) {
    return [=](int scale) {
      return plank_button(label, size.width, size.height, plank, l, Finish::honey, font_size, scale);
    };
  };
  out.push_back({names.idle, Format::bmp, look(idle, idle_plank, Look::idle)});
  out.push_back({names.hover, Format::bmp, look(grown, grown_plank, Look::hover)});
  out.push_back({names.pressed, Format::bmp, look(grown, grown_plank, Look::pressed)});
}

// The menu's boards differ in size; one letter size keeps them a set.
constexpr double kMenuFont = 16;
// The dialogs' answers share one letter size, and the 24-pixel planks (OK and the
// options screen's cancel) one smaller size.
constexpr double kDialogFont = 14;
constexpr double kSmallDialogFont = 12.5;
// Likewise the three levels' boards: "Średni" is two pixels taller than the others.
constexpr double kLevelFont = 14;

// The arrows keep their size in all three looks.
void add_arrow(std::vector<Picture>& out, std::string_view base, Direction direction, Size size) {
  auto look = [=](Look l) {
    return [=](int scale) { return arrow_button(direction, size.width, size.height, l, scale); };
  };
  const Names names = bare(base);
  out.push_back({names.idle, Format::bmp, look(Look::idle)});
  out.push_back({names.hover, Format::bmp, look(Look::hover)});
  out.push_back({names.pressed, Format::bmp, look(Look::pressed)});
}

}  // namespace

std::vector<Background> backgrounds() {
  using enum Sharper;
  return {
      {"Menu", menu_background, 554, 391, yes},
      {"Poziom", level_select_background, 554, 391, yes},
      {"Autorzy", authors_background, 285, 440, no},
      {"Latwy", [](int w, int h) { return level_background(Level::easy, w, h); }, 526, 416, yes},
      {"Sredni", [](int w, int h) { return level_background(Level::medium, w, h); }, 526, 416, yes},
      {"Trudny", [](int w, int h) { return level_background(Level::hard, w, h); }, 526, 416, yes},
      {"wyniki", scores_background, 554, 391, yes},
      {"wygrana", name_entry_background, 554, 391, yes},
      {"pytanko", question_background, 554, 391, no},
      {"Opcje", options_background, 554, 391, yes},
      {"Wyjscie", exit_background, 342, 117, no},
  };
}

std::vector<Picture> skin_pictures() {
  std::vector<Picture> out;
  // Main menu.
  add_button(out, spaced_caps("Nowa Gra"), "Nowa Gra", {136, 27}, {145, 27}, Finish::honey, kMenuFont);
  add_button(out, spaced_caps("Wyniki"), "Wyniki", {96, 35}, {102, 36}, Finish::honey, kMenuFont);
  add_button(out, spaced_caps("opcje"), "Opcje", {64, 37}, {69, 37}, Finish::honey, kMenuFont);
  add_button(out, spaced_caps("autorzy"), "Autorzy", {105, 34}, {111, 35}, Finish::honey, kMenuFont);
  add_button(out, spaced_caps("wyjscie"), "Wyjście", {98, 39}, {105, 38}, Finish::honey, kMenuFont);
  // Level selection; the back button serves the level and score screens as well.
  add_button(out, bare("Latwy", "_"), "Łatwy", {78, 25}, {83, 25}, Finish::honey, kLevelFont);
  add_button(out, bare("Sredni"), "Średni", {81, 27}, {87, 27}, Finish::honey, kLevelFont);
  add_button(out, bare("Trudny"), "Trudny", {88, 25}, {94, 25}, Finish::honey, kLevelFont);
  add_button(out, bare("powrót"), "Powrót", {93, 25}, {99, 25});
  // Authors, name entry, options and the reset dialog.
  add_button(out, spaced_caps("ok"), "OK", {53, 24}, {55, 24}, Finish::honey, kSmallDialogFont);
  // Level screens.
  add_button(out, bare("Klawiatura"), "Klawiatura", {136, 26}, {148, 26});
  add_button(out, {"opcje Dpoz", "opcje Apoz", "opcje Cpoz"}, "Opcje", {64, 37}, {69, 37}, Finish::stained, kMenuFont);
  // Score screen and options.
  add_arrow(out, "Left", Direction::left, {21, 33});
  add_arrow(out, "Right", Direction::right, {21, 31});
  // Leave-game question, exit window and reset dialog.
  // Their pictures differ in size (yes 26 high, no and cancel 28; no 10 wider than
  // yes), and the buttons stand side by side at one top: every plank is 26 high at
  // the picture's top, and "Nie" is as wide as "Tak", centred in its wider picture.
  add_button(out, spaced_caps("tak"), "Tak", {49, 26}, {52, 26}, Finish::honey, kDialogFont);
  add_placed_button(out, spaced_caps("nie"), "Nie", {59, 28}, {5, 0, 49, 26}, {62, 28}, {5, 0, 52, 26},
                    kDialogFont);
  add_placed_button(out, {"anuluj DEACTIV_p", "anuluj ACTIV_p", "anuluj CLICK_p"}, "Anuluj", {80, 28},
                    {0, 0, 80, 26}, {84, 28}, {0, 0, 84, 26}, kDialogFont);
  // The options screen's cancel stands beside OK (24 high, 8 pixels lower): its plank
  // is OK's height at the foot of its picture, which brings it as near OK's line as
  // the picture reaches.
  add_placed_button(out, {"anuluj deactiv", "anuluj activ", "anuluj click"}, "Anuluj", {80, 28}, {0, 4, 80, 24},
                    {86, 28}, {0, 4, 86, 24}, kSmallDialogFont);

  // Titles, headings and markers.
  // The level selection's title stands 27 pixels off the screen's left edge: its banner
  // is centred on what shows.
  out.push_back({"tytuł_p", Format::bmp, [](int scale) { return banner_title("Wybierz poziom", 407, 38, 300, 27 + 176, scale); }});
  out.push_back({"tytuł", Format::bmp, [](int scale) { return authors_title(274, 66, scale); }});
  out.push_back({"tytul", Format::bmp, [](int scale) { return question_title(340, 64, scale); }});
  out.push_back({"Miejsce", Format::bmp, [](int scale) { return tab_label("Miejsce", 84, 26, palette::ink, scale); }});
  out.push_back({"Imie", Format::bmp, [](int scale) { return tab_label("Imię", 150, 26, palette::ink, scale); }});
  out.push_back({"punkty", Format::bmp, [](int scale) { return tab_label("Punkty", 74, 26, palette::ink, scale); }});
  out.push_back({"Latwy_w", Format::bmp, [](int scale) { return tab_label("Łatwy", 82, 23, palette::accent_red, scale); }});
  out.push_back({"Sredni_w", Format::bmp, [](int scale) { return tab_label("Średni", 95, 24, palette::accent_red, scale); }});
  out.push_back({"Trudny_w", Format::bmp, [](int scale) { return tab_label("Trudny", 98, 24, palette::accent_red, scale); }});
  out.push_back({"Yeach", Format::bmp, [](int scale) { return choice_marker(24, 24, scale); }});
  out.push_back({"okno", Format::bmp, [](int scale) { return keyboard_panel(153, 201, scale); }});
  struct End {
    const char* name;
    Level level;
    bool won;
  };
  for (const End e : {End{"tytul_latwy", Level::easy, true}, End{"tytul_latwy_p", Level::easy, false},
                      End{"tytul_sredni", Level::medium, true}, End{"tytul_sredni_p", Level::medium, false},
                      End{"tytul_trudny", Level::hard, true}, End{"tytul_trudny_p", Level::hard, false}})
    out.push_back({e.name, Format::bmp, [e](int scale) { return end_title(e.level, e.won, 420, 110, scale); }});

  for (const Background& b : backgrounds())
    // A background's sharper drawing is its own (see Background): these draw only the file.
    out.push_back({b.name, Format::jpeg, [b](int) { return b.draw(b.width, b.height); }});
  return out;
}

}  // namespace skin
