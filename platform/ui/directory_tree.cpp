/*
 * Reduces a path to one normal form and flattens it into lines: the root, the folders down to the
 * current one, then that folder's own folders. setDirectory must normalize before rebuild, which
 * relies on the drive, colon and backslash filling the first three characters.
 */
#include "platform/ui/directory_tree.h"

#include <cctype>

namespace ui {

DirectoryTree::DirectoryTree(Lister lister) : lister_(std::move(lister)) { rebuild(); }

std::string DirectoryTree::normalize(const std::string& path, char defaultDrive) {
  std::string rest = path;
  char drive = defaultDrive;
  if (rest.size() >= 2 && rest[1] == ':' && std::isalpha(static_cast<unsigned char>(rest[0]))) {
    drive = rest[0];
    rest.erase(0, 2);
  }
  std::string out = std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(drive)))) + ":";
  std::string part;
  auto flush = [&] {
    if (part == "..") {
      // At the drive no backslash is left to cut, so surplus steps up are ignored: "C:\A\..\.."
      // ends as "C:\".
      if (const auto cut = out.rfind('\\'); cut != std::string::npos) out.erase(cut);
    } else if (!part.empty() && part != ".") {
      out += "\\" + part;
    }
    part.clear();
  };
  for (char c : rest) {
    if (c == '\\' || c == '/')
      flush();
    else
      part.push_back(c);
  }
  flush();
  if (out.size() == 2) out += "\\";
  return out;
}

void DirectoryTree::setDirectory(const std::string& path) {
  directory_ = normalize(path, drive());
  rebuild();
}

void DirectoryTree::setDrive(char letter) { setDirectory(std::string(1, letter) + ":\\"); }

void DirectoryTree::open(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  setDirectory(entries_[index].path);
}

void DirectoryTree::rebuild() {
  entries_.clear();
  const std::string root = directory_.substr(0, 3);
  entries_.push_back({root, root, 0, true});
  std::string path = directory_.substr(0, 2);
  // Skips the root. "C:\A\B" gives A at level 1 and B at level 2, so current_ becomes 2 and the
  // listed folders get level 3.
  std::size_t start = 3;
  int level = 0;
  while (start < directory_.size()) {
    std::size_t end = directory_.find('\\', start);
    if (end == std::string::npos) end = directory_.size();
    const std::string name = directory_.substr(start, end - start);
    path += "\\" + name;
    entries_.push_back({name, path, ++level, true});
    start = end + 1;
  }
  current_ = static_cast<int>(entries_.size()) - 1;
  // The root already ends in a backslash; a second one would spoil the paths below it.
  const std::string prefix = directory_.size() == 3 ? directory_ : directory_ + "\\";
  for (const std::string& name : lister_(directory_)) entries_.push_back({name, prefix + name, level + 1, false});
}

}  // namespace ui
