#include "skin/catalogue.h"

#include <string_view>

#include "skin/buttons.h"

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
                Finish finish = Finish::honey) {
  out.push_back({names.idle, Format::bmp, [=] { return plank_button(label, idle.width, idle.height, Look::idle, finish); }});
  out.push_back({names.hover, Format::bmp, [=] { return plank_button(label, grown.width, grown.height, Look::hover, finish); }});
  out.push_back(
      {names.pressed, Format::bmp, [=] { return plank_button(label, grown.width, grown.height, Look::pressed, finish); }});
}

void add_arrow(std::vector<Picture>& out, std::string_view base, Direction direction, Size size) {
  const Names names = bare(base);
  out.push_back({names.idle, Format::bmp, [=] { return arrow_button(direction, size.width, size.height, Look::idle); }});
  out.push_back({names.hover, Format::bmp, [=] { return arrow_button(direction, size.width, size.height, Look::hover); }});
  out.push_back(
      {names.pressed, Format::bmp, [=] { return arrow_button(direction, size.width, size.height, Look::pressed); }});
}

}  // namespace

std::vector<Picture> skin_pictures() {
  std::vector<Picture> out;
  // Main menu.
  add_button(out, spaced_caps("Nowa Gra"), "Nowa Gra", {136, 27}, {145, 27});
  add_button(out, spaced_caps("Wyniki"), "Wyniki", {96, 35}, {102, 36});
  add_button(out, spaced_caps("opcje"), "Opcje", {64, 37}, {69, 37});
  add_button(out, spaced_caps("autorzy"), "Autorzy", {105, 34}, {111, 35});
  add_button(out, spaced_caps("wyjscie"), "Wyjście", {98, 39}, {105, 38});
  // Level selection; the back button serves the level and score screens as well.
  add_button(out, bare("Latwy", "_"), "Łatwy", {78, 25}, {83, 25});
  add_button(out, bare("Sredni"), "Średni", {81, 27}, {87, 27});
  add_button(out, bare("Trudny"), "Trudny", {88, 25}, {94, 25});
  add_button(out, bare("powrót"), "Powrót", {93, 25}, {99, 25});
  // Authors, name entry, options and the reset dialog.
  add_button(out, spaced_caps("ok"), "OK", {53, 24}, {55, 24});
  // Level screens.
  add_button(out, bare("Klawiatura"), "Klawiatura", {136, 26}, {148, 26});
  add_button(out, {"opcje Dpoz", "opcje Apoz", "opcje Cpoz"}, "Opcje", {64, 37}, {69, 37}, Finish::stained);
  // Score screen and options.
  add_arrow(out, "Left", Direction::left, {21, 33});
  add_arrow(out, "Right", Direction::right, {21, 31});
  // Leave-game question, exit window and reset dialog.
  add_button(out, spaced_caps("tak"), "Tak", {49, 26}, {52, 26});
  add_button(out, spaced_caps("nie"), "Nie", {59, 28}, {62, 28});
  add_button(out, {"anuluj DEACTIV_p", "anuluj ACTIV_p", "anuluj CLICK_p"}, "Anuluj", {80, 28}, {84, 28});
  add_button(out, bare("anuluj"), "Anuluj", {80, 28}, {86, 28});
  return out;
}

}  // namespace skin
