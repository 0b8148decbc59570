#pragma once
// What a folder list shows: the drive's root, each folder on the way down to
// the current one, and the current folder's own folders one step further in.
// Paths are Windows-style CP1250 ("C:\Program Files\Tramvel 2.0"); the root is "C:\".
#include <functional>
#include <string>
#include <vector>

namespace ui {

struct DirectoryEntry {
  std::string name;  // as listed: "C:\" for the root, else the folder's name
  std::string path;  // the folder's whole path
  int level = 0;     // indentation steps
  bool open = false; // the root, the folders on the way and the current one
};

class DirectoryTree {
 public:
  // Lists the folder names inside a path; the control passes sys::listFolders.
  using Lister = std::function<std::vector<std::string>(const std::string& path)>;
  explicit DirectoryTree(Lister lister);

  // Takes the folder and lists it anew. Separators may be either slash and
  // repeat; a trailing one is dropped (not from the root). A path without a
  // drive is taken on the current drive.
  void setDirectory(const std::string& path);
  const std::string& directory() const { return directory_; }
  char drive() const { return directory_[0]; }
  // The root of another drive.
  void setDrive(char letter);

  const std::vector<DirectoryEntry>& entries() const { return entries_; }
  // The line of the current folder.
  int currentIndex() const { return current_; }
  // Opens the folder of a line (a double click or Enter on it).
  void open(int index);

  // The normal form of a path, as setDirectory keeps it.
  static std::string normalize(const std::string& path, char defaultDrive);

 private:
  void rebuild();
  Lister lister_;
  std::string directory_ = "C:\\";
  std::vector<DirectoryEntry> entries_;
  int current_ = 0;
};

}  // namespace ui
