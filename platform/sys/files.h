#pragma once
// Files by Windows-style CP1250 names (see path.h for how a name is found on
// disk), behaving the way the game expects them to on Windows.
//
// sys::Folder is a value holding the folder relative names start from; its
// member functions do the work. The free functions are the same operations
// from the process's working folder. Tests and tools give a Folder their own
// base instead of changing the working folder:
//
//   sys::Folder data{installDir};
//   if (auto text = data.readFile("DATA\\Config.cfg")) ...
//
// Failures are reported by the result only (false or an empty optional);
// nothing here throws for a missing or unreadable file.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "platform/sys/path.h"

namespace sys {

class ListedFolder;

class Folder {
 public:
  // The process's working folder, taken at each call (it may change).
  Folder() = default;
  // `base` is native; a relative base is taken from the working folder.
  explicit Folder(std::filesystem::path base) : base_(std::move(base)) {}

  // Empty for the working folder.
  const std::filesystem::path& base() const { return base_; }

  std::filesystem::path resolve(std::string_view path) const;

  // A regular file is there.
  bool fileExists(std::string_view path) const;
  bool directoryExists(std::string_view path) const;

  // Like the Windows move: renames a file or folder, and fails (returning
  // false, changing nothing) when the source is missing, the target's folder
  // is missing, or something with the target's name already exists (letter
  // case ignored). Renaming an entry to its own name in other letter case is
  // allowed and changes the case on disk. A new last component is written on
  // disk as given; folders before it keep their on-disk names.
  bool renameFile(std::string_view from, std::string_view to) const;

  // The whole content as bytes; empty when the file is missing or unreadable.
  std::optional<std::string> readFile(std::string_view path) const;
  // Creates or replaces the file (an existing file keeps its on-disk name).
  // The folder must exist.
  bool writeFile(std::string_view path, std::string_view bytes) const;
  // Copies a regular file, replacing the target whole or not at all (see
  // copyFileAtomically). The target's folder must exist.
  bool copyFile(std::string_view from, std::string_view to) const;
  // Removes a file; never a folder.
  bool removeFile(std::string_view path) const;
  // Creates the folder and any missing parents; true when the folder exists
  // afterwards, whether or not it had to be made.
  bool createDirectories(std::string_view path) const;

  // The folder's entries listed once, for many renames inside it. A missing
  // folder gives an empty listing, in which every rename fails.
  ListedFolder list(std::string_view folder) const;

 private:
  std::filesystem::path base_;
};

// The entries of one folder, read once: renames inside it look their names up
// in memory instead of reading the folder again, with the rules of
// Folder::renameFile. The listing follows its own renames; an entry another
// program adds meanwhile is not seen, yet a rename never replaces it (the
// system refuses).
//
//   sys::ListedFolder images = sys::Folder().list("DATA\\images");
//   images.renameFile("Menu.djs", "Menu.jpg");
class ListedFolder {
 public:
  const std::filesystem::path& path() const { return folder_; }
  // `from` and `to` are names inside the folder (CP1250); a name with a
  // separator, or "." or "..", fails.
  bool renameFile(std::string_view from, std::string_view to);

 private:
  friend class Folder;
  explicit ListedFolder(std::filesystem::path folder);
  std::optional<std::string> find(std::string_view name) const;
  void add(const std::string& onDisk);
  void remove(const std::string& onDisk);

  std::filesystem::path folder_;
  // Folded CP1250 name -> the on-disk names that match it, smallest first.
  std::map<std::string, std::set<std::string>> byFold_;
};

bool fileExists(std::string_view path);
bool directoryExists(std::string_view path);
bool renameFile(std::string_view from, std::string_view to);
std::optional<std::string> readFile(std::string_view path);
bool writeFile(std::string_view path, std::string_view bytes);
bool copyFile(std::string_view from, std::string_view to);
bool removeFile(std::string_view path);
bool createDirectories(std::string_view path);

}  // namespace sys
