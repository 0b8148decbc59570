#include "setup/installer/copier.h"

#include <set>
#include <system_error>

#include "platform/sys/atomic_file.h"
#include "platform/sys/cp1250.h"
#include "setup/common/inside_path.h"
#include "setup/common/layout.h"
#include "setup/common/list_file.h"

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
  step.target = folder_ + lists_.targets[fileNo_];
  copyOne(step, lists_.targets[fileNo_]);
  step.failed = step.problem != CopyProblem::none;
  ++fileNo_;
  step.last = done();
  return step;
}

void Copier::copyOne(Step& step, std::string_view target) const {
  std::error_code ec;
  const fs::path from = work_.resolve(step.source);
  if (!fs::is_regular_file(from, ec)) {
    step.problem = CopyProblem::sourceMissing;
    return;
  }
  // A target's folders inside the chosen folder are made as needed; the list
  // may place a file below a folder of its own.
  const auto guess = pathInside(target_, target);
  if (guess) fs::create_directories(guess->parent_path(), ec);
  const auto to = guess ? pathInside(target_, target) : std::nullopt;  // checked again now that the folders exist
  if (!to) {
    step.problem = CopyProblem::targetOutside;
    return;
  }
  if (fs::exists(*to, ec) && fs::equivalent(from, *to, ec)) {
    step.problem = CopyProblem::sameFile;
    return;
  }
  // Whole or not at all: a full disk leaves no half-copied file behind, and a
  // link in the target's place is replaced, never written through.
  sys::CopyFailure failure;
  if (sys::copyFileAtomically(from, *to, &failure)) return;
  step.problem = failure.atSource ? CopyProblem::sourceUnreadable : CopyProblem::writeFailed;
  step.error = failure.error;
}

std::uintmax_t Copier::installedBytes() const {
  if (!foldersMade_) return 0;
  std::set<fs::path> counted;
  std::uintmax_t bytes = 0;
  for (const std::string& target : lists_.targets) {
    const auto file = pathInside(target_, target);
    std::error_code ec;
    if (!file || !fs::is_regular_file(fs::symlink_status(*file, ec)) || !counted.insert(file->lexically_normal()).second) continue;
    const std::uintmax_t size = fs::file_size(*file, ec);
    if (!ec) bytes += size;
  }
  return bytes;
}

std::string copyFailureMessage(const Copier::Step& step) {
  const std::string target = shownLine(step.target);
  const std::string source = shownLine(step.source);
  std::string why;
  switch (step.problem) {
    case CopyProblem::none: return {};
    case CopyProblem::sourceMissing: why = "Brak pliku w pakiecie instalacyjnym: "_cp.str() + source; break;
    case CopyProblem::sourceUnreadable: why = "Nie można odczytać pliku: "_cp.str() + source; break;
    case CopyProblem::targetOutside: why = "Miejsce pliku wychodzi poza wybrany folder: "_cp.str() + target; break;
    case CopyProblem::sameFile: why = "Plik miałby zastąpić sam siebie: "_cp.str() + target; break;
    case CopyProblem::writeFailed: {
      const auto e = static_cast<std::errc>(step.error);
      if (e == std::errc::no_space_on_device)
        why = "Brak miejsca na dysku: "_cp;
      else if (e == std::errc::file_too_large)
        why = "Plik jest za duży dla dysku docelowego: "_cp;
      else if (e == std::errc::read_only_file_system)
        why = "Dysk docelowy jest tylko do odczytu: "_cp;
      else if (e == std::errc::permission_denied || e == std::errc::operation_not_permitted)
        why = "Brak uprawnień do zapisu: "_cp;
      else
        why = "Nie można zapisać pliku (błąd systemu "_cp.str() + std::to_string(step.error) + "): ";
      why += target;
      break;
    }
  }
  return "BŁĄD PODCZAS INSTALOWANIA PLIKÓW\n"_cp.str() + why;
}

}  // namespace setup
