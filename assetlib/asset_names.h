#pragma once
// Inside the asset name library: the fixed rename list and the two switches,
// working from any base folder so they can be run on a test folder.
#include <span>
#include <string>
#include <string_view>

#include "platform/sys/files.h"

namespace assetlib {

enum class PictureKind {
  Bitmap,  // disguised ".dje", working ".bmp"
  Jpeg,    // disguised ".djs", working ".jpg"
};

struct RenameRow {
  std::string_view base;  // CP1250, in DATA\images
  PictureKind kind;
};

// The 94 rows in the order they are renamed, repeats included. Their order is
// observable: rows naming the same file in other letter case leave the file
// with the spelling of the first row that moves it.
std::span<const RenameRow> renameRows();

// "DATA\images\<base>.dje" and so on, relative to the base folder.
std::string disguisedPath(const RenameRow& row);
std::string workingPath(const RenameRow& row);

// Every row in order; a rename that fails is skipped. The result is the status
// of the last row: 0 when it renamed its file, -1 otherwise.
int djeToBmp(const sys::Folder& base);
int bmpToDje(const sys::Folder& base);

}  // namespace assetlib
