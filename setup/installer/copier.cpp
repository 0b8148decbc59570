#include "setup/installer/copier.h"

#include <set>
#include <system_error>
#include <utility>

#include "platform/sys/atomic_file.h"
#include "platform/sys/cp1250.h"
#include "setup/common/inside_path.h"
#include "setup/common/layout.h"
#include "setup/common/list_file.h"

namespace fs = std::filesystem;

namespace setup {

std::string withTrailingBackslash(std::string folder) {
  // The empty test comes first because back() on an empty string is undefined. "C:\Gry" gains a
  // backslash, "C:\Gry\" stays as it is.
  if (folder.empty() || folder.back() != '\\') folder += '\\';
  return folder;
}

Copier::Copier(sys::Folder work, std::string folderField, CopyLists lists)
    : work_(std::move(work)), folder_(std::move(folderField)), lists_(std::move(lists)) {}

Copier::Step Copier::tick() {
  if (!foldersMade_) {
    folder_ = withTrailingBackslash(std::move(folder_));
    target_ = work_.resolve(folder_);
  }
  Step step;
  step.source = lists_.sources[fileNo_];
  step.target = folder_ + lists_.targets[fileNo_];
  // The first tick makes the data folders; one that fails takes the place of
  // this tick's file.
  const bool foldersReady = std::exchange(foldersMade_, true) || makeDataFolders(step);
  if (foldersReady) copyOne(step, lists_.targets[fileNo_]);
  step.failed = step.problem != CopyProblem::none;
  ++fileNo_;
  step.last = done();
  return step;
}

bool Copier::makeDataFolders(Step& step) const {
  for (std::string_view sub : kDataFolders) {
    if (makeFolder(step, sub)) continue;
    step.target = folder_ + std::string(sub);
    return false;
  }
  return true;
}

bool Copier::makeFolder(Step& step, std::string_view folder) const {
  int error = 0;
  if (makeFolderInside(target_, folder, &error)) return true;
  step.problem = error != 0 ? CopyProblem::folderFailed : CopyProblem::folderOutside;
  step.error = error;
  return false;
}

void Copier::copyOne(Step& step, std::string_view target) const {
  std::error_code ec;
  const fs::path from = work_.resolve(step.source);
  if (!fs::is_regular_file(from, ec)) {
    step.problem = CopyProblem::sourceMissing;
    return;
  }
  // The list may place a file below a folder of its own: its folders are
  // made as the data folders are. A line whose folder part comes back to the
  // chosen folder ("DATA\..\x") needs none.
  const std::size_t cut = target.find_last_of("\\/");
  const std::string_view folder = cut == std::string_view::npos ? std::string_view() : target.substr(0, cut);
  if (checkRelativeLine(folder) != LineProblem::namesNoFile && !makeFolder(step, folder)) {
    if (step.problem == CopyProblem::folderOutside) step.problem = CopyProblem::targetOutside;
    if (step.problem == CopyProblem::folderFailed) step.problem = CopyProblem::writeFailed;
    return;
  }
  int error = 0;
  const auto to = pathInside(target_, target, &error);
  if (!to) {
    step.problem = error != 0 ? CopyProblem::writeFailed : CopyProblem::targetOutside;
    step.error = error;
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

namespace {

// Why a file or folder could not be written, in words, as the start of the
// message's second line; empty for a reason with no words of its own.
std::string reasonInWords(int error) {
  switch (static_cast<std::errc>(error)) {
    case std::errc::no_space_on_device: return "Brak miejsca na dysku"_cp;
    case std::errc::file_too_large: return "Plik jest za duży dla dysku docelowego"_cp;
    case std::errc::read_only_file_system: return "Dysk docelowy jest tylko do odczytu"_cp;
    case std::errc::permission_denied:
    case std::errc::operation_not_permitted: return "Brak uprawnień do zapisu"_cp;
    case std::errc::filename_too_long: return "Nazwa pliku lub folderu jest za długa"_cp;
    case std::errc::not_a_directory: return "Część ścieżki jest plikiem, a nie folderem"_cp;
    case std::errc::file_exists: return "W miejscu folderu jest coś innego niż folder"_cp;
    case std::errc::is_a_directory: return "W miejscu pliku jest folder"_cp;
    default: return {};
  }
}

}  // namespace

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
    case CopyProblem::folderOutside: why = "Folder prowadzi poza wybrany folder: "_cp.str() + target; break;
    case CopyProblem::writeFailed:
    case CopyProblem::folderFailed: {
      why = reasonInWords(step.error);
      if (why.empty()) {
        why = step.problem == CopyProblem::writeFailed ? "Nie można zapisać pliku"_cp.str()
                                                       : "Nie można utworzyć folderu"_cp.str();
        why += " (błąd systemu "_cp.str() + std::to_string(step.error) + ")";
      }
      why += ": " + target;
      break;
    }
  }
  return "BŁĄD PODCZAS INSTALOWANIA PLIKÓW\n"_cp.str() + why;
}

}  // namespace setup
