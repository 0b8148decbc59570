#include "setup/installer/copier.h"

#include <system_error>

#include "setup/common/inside_path.h"
#include "setup/common/layout.h"

namespace fs = std::filesystem;

namespace setup {

std::string withTrailingBackslash(std::string folder) {
  if (folder.empty() || folder.back() != '\\') folder += '\\';
  return folder;
}

Copier::Copier(sys::Folder work, std::string folderField, CopyLists lists)
    : work_(std::move(work)), folder_(std::move(folderField)), lists_(std::move(lists)) {}

Copier::Step Copier::tick() {
  if (!foldersMade_) {
    folder_ = withTrailingBackslash(std::move(folder_));
    target_ = work_.resolve(folder_);
    for (std::string_view sub : kDataFolders) work_.createDirectories(folder_ + std::string(sub));
    foldersMade_ = true;
  }
  Step step;
  step.source = lists_.sources[fileNo_];
  step.failed = !copyOne(step.source, lists_.targets[fileNo_]);
  ++fileNo_;
  step.last = done();
  return step;
}

bool Copier::copyOne(std::string_view source, std::string_view target) const {
  std::error_code ec;
  const fs::path from = work_.resolve(source);
  if (!fs::is_regular_file(from, ec)) return false;
  // A target's folders inside the chosen folder are made as needed; the list
  // may place a file below a folder of its own.
  const auto guess = pathInside(target_, target);
  if (!guess) return false;
  fs::create_directories(guess->parent_path(), ec);
  const auto to = pathInside(target_, target);  // checked again now that the folders exist
  if (!to) return false;
  // A link in the target's place is replaced, never written through.
  if (fs::is_symlink(fs::symlink_status(*to, ec))) fs::remove(*to, ec);
  if (fs::exists(*to, ec) && fs::equivalent(from, *to, ec)) return false;
  if (!fs::copy_file(from, *to, fs::copy_options::overwrite_existing, ec) || ec) return false;
  // Programs keep their executable bit; copy_file keeps the source's permissions
  // only for a new file.
  fs::permissions(*to, fs::status(from, ec).permissions(), ec);
  return true;
}

}  // namespace setup
