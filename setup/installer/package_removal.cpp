#include "setup/installer/package_removal.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "setup/common/inside_path.h"
#include "setup/common/layout.h"
#include "setup/common/list_file.h"
#include "setup/common/safe_removal.h"

namespace fs = std::filesystem;

namespace setup {

void removePackage(const sys::Folder& work) {
  std::error_code ec;
  const fs::path package = fs::weakly_canonical(work.resolve(kPackageFolder), ec);
  if (const auto lines = loadList(work, kDeleteList)) {
    for (const std::string& line : *lines) {
      if (line.empty()) continue;
      const fs::path file = work.resolve(line);
      const fs::path parent = fs::weakly_canonical(file.parent_path(), ec);
      if (!ec && isInside(parent / file.filename(), package)) removeEntry(parent / file.filename());
    }
  }
  // The caches and folders of "Dane" in the working folder, the package's
  // data, by the same rule as the uninstaller's: no link on the way leads out.
  const fs::path data = fs::weakly_canonical(work.resolve("Dane"), ec);
  if (ec || !isInside(data, package)) return;
  for (std::string_view cache : kThumbnailCaches) removeEntryInside(data, cache);
  for (std::string_view folder : kDataFoldersDeepestFirst) removeEmptyFolderInside(data, folder);
  removeEmptyFolder(data);
}

}  // namespace setup
