#include "setup/uninstaller/remover.h"

#include <cerrno>
#include <system_error>

#include "platform/sys/cp1250.h"
#include "platform/sys/files.h"
#include "platform/sys/readable_file.h"
#include "platform/sys/shell.h"
#include "setup/common/inside_path.h"
#include "setup/common/launchers.h"
#include "setup/common/layout.h"
#include "setup/common/list_file.h"
#include "setup/common/safe_removal.h"
#include "setup/common/uninstall_entry.h"

namespace fs = std::filesystem;

namespace setup {
namespace {

// What a list names that the removal can act on.
struct ListReach {
  bool inside = false;  // some line names an entry inside the folder
  std::string outside;  // the first line that leads outside, if any
};

ListReach reachOf(const std::vector<std::string>& lines, const fs::path& folder) {
  ListReach reach;
  for (const std::string& line : lines) {
    if (checkRelativeLine(line) == LineProblem::namesNoFile) continue;
    if (pathInside(folder, line)) {
      reach.inside = true;
      return reach;
    }
    if (reach.outside.empty()) reach.outside = line;
  }
  return reach;
}

}  // namespace

Remover::Outcome Remover::start(sys::Registry& machine, const fs::path& ownFolder) {
  std::string source = readInstallSource(machine);
  registered_ = !source.empty();
  if (!registered_) {
    // Without an entry only a folder holding the list is an installation;
    // the working folder could be anywhere.
    std::error_code ec;
    if (!fs::is_regular_file(ownFolder / std::string(kFileList), ec)) return Outcome::noInstallation;
    source = sys::windowsPath(ownFolder);
  }
  if (source.back() != '\\') source += '\\';
  installDir_ = source;
  folder_ = sys::resolve(installDir_);

  // A running game holds its files and renames its pictures: nothing goes
  // from under it, and it cannot start until the removal has finished. A
  // lock that cannot be taken hides whether it runs, so nothing goes either;
  // only without a DATA folder can no game run, nor start, from here.
  gameLock_ = std::make_unique<sys::InstanceLock>(sys::resolve(kGameLock, folder_), sys::InstanceLock::Use::removing);
  if (!gameLock_->held()) {
    const bool running = gameLock_->heldElsewhere();
    lockError_ = gameLock_->error();
    gameLock_.reset();
    if (running) return Outcome::gameRunning;
    if (lockError_ != ENOENT) return Outcome::lockUnavailable;
  }
  // The list is read before the entry goes: without a list the game would
  // leave the list of installed programs with all its files in place, and so
  // it would with a list that leads only outside the folder.
  auto lines = loadList(sys::Folder(folder_), kFileList);
  const ListReach reach = lines ? reachOf(*lines, folder_) : ListReach{};
  const Outcome problem = !lines                ? Outcome::listUnreadable
                          : reach.inside          ? Outcome::ready
                          : reach.outside.empty() ? Outcome::listEmpty
                                                  : Outcome::listOutside;
  if (problem != Outcome::ready) {
    if (problem == Outcome::listOutside) skipped_.push_back(reach.outside);
    gameLock_.reset();
    return problem;
  }
  lines_ = std::move(*lines);
  if (registered_) entryStayed_ = !removeUninstallEntry(machine);
  return Outcome::ready;
}

Remover::Step Remover::tick() {
  Step step;
  const std::string& line = lines_[fileNo_];
  step.shown = installDir_ + line;
  if (checkRelativeLine(line) == LineProblem::namesNoFile) {
    // An empty line names nothing to delete.
  } else if (!pathInside(folder_, line)) {
    skipped_.push_back(line);
  } else {
    step.failed = !removeEntryInside(folder_, line);
  }
  ++fileNo_;
  step.last = done();
  return step;
}

void Remover::finish() {
  gameLock_.reset();  // its file goes with it, so DATA can be emptied
  for (std::string_view cache : kThumbnailCaches) removeEntryInside(folder_, cache);
  for (std::string_view folder : kDataFoldersDeepestFirst) removeEmptyFolderInside(folder_, folder);
  // The installer wrote the settings tool's launcher for this folder; no list names it.
  removeEntryInside(folder_, settingsLauncher());
  removeDesktopLaunchers();
  // Folders nothing is left in: the installation's, and the package's that
  // the installer emptied.
  removeEmptyFolder(folder_);
  removeEmptyFolder(sys::resolve(kPackageFolder));
}

std::string Remover::report() const {
  std::string text;
  if (!skipped_.empty()) {
    text += "Pominięto wiersze pliku Files.uni wskazujące miejsca poza folderem gry (nic poza nim nie zostało usunięte):"_cp;
    constexpr std::size_t kListed = 8;
    for (std::size_t i = 0; i < skipped_.size() && i < kListed; ++i) text += "\n" + shownLine(skipped_[i]);
    if (skipped_.size() > kListed)
      text += "\n... i "_cp.str() + std::to_string(skipped_.size() - kListed) + " innych"_cp.str();
  }
  if (entryStayed_) {
    if (!text.empty()) text += "\n\n";
    text += "Nie udało się usunąć wpisu gry z listy zainstalowanych programów (brak uprawnień do rejestru)."_cp;
  }
  return text;
}

std::string Remover::entryStays() const {
  return registered_ ? " Gra pozostaje na liście zainstalowanych programów."_cp.str() : std::string();
}

std::string Remover::startMessage(Outcome outcome) const {
  switch (outcome) {
    case Outcome::noInstallation:
      return "Nie znaleziono instalacji gry Tramvel 2.0.\nŻaden plik nie został usunięty."_cp;
    case Outcome::gameRunning:
      return "Gra Tramvel 2.0 jest uruchomiona.\nZamknij ją i uruchom deinstalator ponownie. "
             "Żaden plik nie został usunięty."_cp;
    case Outcome::lockUnavailable:
      return "Nie można sprawdzić, czy gra Tramvel 2.0 nie jest uruchomiona: pliku blokady \""_cp.str() + installDir_ +
             std::string(kGameLock) + "\" nie da się zablokować ("_cp.str() +
             sys::cp1250::fromUtf8(sys::describeFileError(lockError_)) +
             ").\nUsuń to, co leży w jego miejscu, zamknij grę, jeśli działa, i uruchom deinstalator ponownie. "
             "Żaden plik nie został usunięty."_cp.str() + entryStays();
    case Outcome::listUnreadable:
      return "Nie można odczytać listy plików \""_cp.str() + installDir_ + std::string(kFileList) +
             "\".\nŻaden plik nie został usunięty."_cp.str() + entryStays();
    case Outcome::listEmpty:
      return "Lista plików \""_cp.str() + installDir_ + std::string(kFileList) +
             "\" nie wskazuje żadnego pliku.\nŻaden plik nie został usunięty."_cp.str() + entryStays();
    case Outcome::listOutside:
      return "Lista plików \""_cp.str() + installDir_ + std::string(kFileList) +
             "\" wskazuje tylko miejsca poza folderem gry, np. \""_cp.str() + shownLine(skipped_.front()) +
             "\".\nŻaden plik nie został usunięty."_cp.str() + entryStays();
    case Outcome::ready: break;
  }
  return {};
}

}  // namespace setup
