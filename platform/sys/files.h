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
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/sys/path.h"

namespace sys {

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
  // Copies a regular file, replacing the target. The target's folder must exist.
  bool copyFile(std::string_view from, std::string_view to) const;
  // Removes a file; never a folder.
  bool removeFile(std::string_view path) const;
  // Creates the folder and any missing parents; true when the folder exists
  // afterwards, whether or not it had to be made.
  bool createDirectories(std::string_view path) const;

 private:
  std::filesystem::path base_;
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
