#pragma once
// The two copy lists of the package, read when the ready page opens, and the
// checks made before the first file is copied.
#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/files.h"

namespace setup {

struct CopyLists {
  std::vector<std::string> sources;  // "Pliki.txt": absolute, or relative to the installer's working folder
  std::vector<std::string> targets;  // "PlikiToCopy.txt": relative to the chosen folder
};

struct LoadedLists {
  CopyLists lists;
  std::string error;  // CP1250, empty when both lists were read
};

// Reads "C:\\Trvl2\\Pliki.txt" and "C:\\Trvl2\\PlikiToCopy.txt".
LoadedLists loadCopyLists(const sys::Folder& work);

// Why the folder field cannot be installed to (CP1250), or empty text when it
// can: it is empty, or it is not a full path with a drive letter and its root
// (C:\Gry). A relative folder (Gry, .\Gry, \Gry, C:Gry) would be
// taken from wherever the installer happens to run, inside its own package.
std::string whyFolderIsRefused(std::string_view folderField);

// Why copying cannot start with this folder field and these lists (CP1250),
// or empty text when it can: the folder is refused, a list is empty, the lists
// have different lengths, a target line leads outside the chosen folder.
std::string whyCopyingCannotStart(std::string_view folderField, const CopyLists& lists);

}  // namespace setup
