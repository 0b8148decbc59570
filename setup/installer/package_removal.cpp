#include "setup/installer/package_removal.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "setup/common/layout.h"
#include "setup/common/list_file.h"

namespace fs = std::filesystem;

namespace setup {
namespace {

bool inside(const fs::path& path, const fs::path& folder) {
  const fs::path relative = path.lexically_normal().lexically_relative(folder.lexically_normal());
  return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

void removeFileEntry(const fs::path& file) {
  std::error_code ec;
  const auto status = fs::symlink_status(file, ec);
  if (fs::exists(status) && !fs::is_directory(status)) fs::remove(file, ec);
}

void removeEmptyFolder(const fs::path& folder) {
  std::error_code ec;
  if (fs::is_directory(fs::symlink_status(folder, ec)) && fs::is_empty(folder, ec)) fs::remove(folder, ec);
}

}  // namespace

void removePackage(const sys::Folder& work) {
  std::error_code ec;
  const fs::path package = fs::weakly_canonical(work.resolve(kPackageFolder), ec);
  const fs::path workFolder = fs::weakly_canonical(work.resolve("."), ec);
  if (const auto lines = loadList(work, kDeleteList)) {
    for (const std::string& line : *lines) {
      if (line.empty()) continue;
      const fs::path file = work.resolve(line);
      const fs::path parent = fs::weakly_canonical(file.parent_path(), ec);
      if (!ec && inside(parent / file.filename(), package)) removeFileEntry(parent / file.filename());
    }
  }
  // The caches and folders of "Dane" in the working folder, the package's data.
  if (!inside(workFolder / "Dane", package)) return;
  for (std::string_view cache : kThumbnailCaches) removeFileEntry(work.resolve("Dane\\" + std::string(cache)));
  for (std::string_view folder : kDataFoldersDeepestFirst) removeEmptyFolder(work.resolve("Dane\\" + std::string(folder)));
  removeEmptyFolder(work.resolve("Dane"));
}

}  // namespace setup
