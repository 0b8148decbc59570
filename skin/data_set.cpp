/*
 * Builds the installed files in memory and then puts them on disk. data_assets gives each picture,
 * sound, music track, intro and config its relative path and bytes; install_data clears away names
 * that would clash with a picture and only then passes the list to write_assets. Case folding and
 * the pairing of extensions serve that clearing step alone.
 */
#include "skin/data_set.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "skin/bmp_writer.h"
#include "skin/catalogue.h"
#include "skin/composer.h"
#include "skin/intro.h"
#include "skin/jpeg_writer.h"
#include "skin/sound.h"

namespace skin {
namespace {

// Random music, track 1, effects on.
constexpr std::string_view kDefaultConfig = "0\r\n1\r\n0\r\n0\r\n1\r\n";

std::vector<std::uint8_t> bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

// Folds letter case the way the game's file lookup does: ASCII and the Polish
// capitals (UTF-8 on disk).
std::string fold_case(std::string_view name) {
  // Both sides of each pair are two bytes long, which lets the loop below compare fixed two-byte
  // slices.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kPolish{{
      {"\xC4\x84", "\xC4\x85"},  // Ą
      {"\xC4\x86", "\xC4\x87"},  // Ć
      {"\xC4\x98", "\xC4\x99"},  // Ę
      {"\xC5\x81", "\xC5\x82"},  // Ł
      {"\xC5\x83", "\xC5\x84"},  // Ń
      {"\xC3\x93", "\xC3\xB3"},  // Ó
      {"\xC5\x9A", "\xC5\x9B"},  // Ś
      {"\xC5\xB9", "\xC5\xBA"},  // Ź
      {"\xC5\xBB", "\xC5\xBC"},  // Ż
  }};
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    bool replaced = false;
    // On the last byte substr yields a single byte, which equals no pair, so no separate bounds
    // check is needed.
    for (const auto& [upper, lower] : kPolish)
      if (name.substr(i, 2) == upper) {
        out += lower;
        // Steps over the second byte of the capital. Without it C5 81 would become C5 82 81
        // instead of C5 82.
        ++i;
        replaced = true;
        break;
      }
    if (!replaced) out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return out;
}

// The working extension the game gives a disguised picture while it loads it.
std::string_view working_extension(std::string_view disguised) {
  if (disguised == ".dje") return ".bmp";
  if (disguised == ".djs") return ".jpg";
  return {};
}

void remove_twins(const std::filesystem::path& target) {
  const std::string extension = target.extension().string();
  const std::string_view working = working_extension(extension);
  // Sounds, music and the config leave here, since their extensions have no working form. A folder
  // that does not exist yet leaves too, because directory_iterator would throw on it.
  if (working.empty() || !std::filesystem::is_directory(target.parent_path())) return;
  const std::string stem = target.stem().string();
  const std::string disguised_name = fold_case(stem + extension);
  const std::string working_name = fold_case(stem + std::string(working));
  // Matches are collected first and removed after the loop, as it is unspecified whether a running
  // directory_iterator notices deletions.
  std::vector<std::filesystem::path> twins;
  for (const auto& entry : std::filesystem::directory_iterator(target.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name == target.filename().string()) continue;
    const std::string folded = fold_case(name);
    if (folded == disguised_name || folded == working_name) twins.push_back(entry.path());
  }
  for (const auto& twin : twins) std::filesystem::remove(twin);
}

}  // namespace

std::vector<std::uint8_t> encode_skin_picture(Format format, const Image& image) {
  return format == Format::bmp ? encode_bmp(image) : encode_jpeg(image, 90);
}

std::vector<Asset> data_assets() {
  std::vector<Asset> out;
  for (const Picture& picture : skin_pictures())
    out.push_back({"images/" + picture.name + (picture.format == Format::bmp ? ".dje" : ".djs"),
                   encode_skin_picture(picture.format, picture.draw(1))});
  out.push_back({"Sounds/najazd.wav", encode_wav(hover_blip())});
  out.push_back({"Sounds/click.wav", encode_wav(click_pop())});
  for (int track = 1; track <= kMusicTracks; ++track)
    out.push_back({"Music/" + std::to_string(track) + ".mid", compose_track(track)});
  out.push_back({"intro.avi", intro_avi()});
  out.push_back({"Config.cfg", bytes_of(kDefaultConfig)});
  return out;
}

void install_data(const std::filesystem::path& data_root, const std::vector<Asset>& assets) {
  // All removals finish before the first write, so this pass cannot delete a file the same call
  // has just written.
  for (const Asset& asset : assets) remove_twins(data_root / asset.path);
  write_assets(data_root, assets);
}

}  // namespace skin
