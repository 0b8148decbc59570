#pragma once
// After a complete installation the package removes itself: the files its
// delete list names, the thumbnail caches and the emptied "Dane" folders.
// Results are ignored, as a half-removed package harms nothing.
#include "platform/sys/files.h"

namespace setup {

// `work` is the installer's working folder. Lines of the delete list are
// absolute or relative to it; only those inside the package folder
// "C:\\Trvl2" are deleted, so a damaged list cannot reach other files.
void removePackage(const sys::Folder& work);

}  // namespace setup
