#include "setup/uninstaller/remover.h"

#include <system_error>

#include "platform/sys/cp1250.h"
#include "platform/sys/files.h"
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

bool namesAFile(const std::vector<std::string>& lines) {
  for (const std::string& line : lines)
    if (checkRelativeLine(line) != LineProblem::namesNoFile) return true;
  return false;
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
  // from under it, and it cannot start until the removal has finished.
  gameLock_ = std::make_unique<sys::InstanceLock>(sys::resolve(kGameLock, folder_));
  if (gameLock_->heldElsewhere()) {
    gameLock_.reset();
    return Outcome::gameRunning;
  }
  // The list is read before the entry goes: without a list the game would
  // leave the list of installed programs with all its files in place.
  auto lines = loadList(sys::Folder(folder_), kFileList);
  const Outcome problem = !lines ? Outcome::listUnreadable : !namesAFile(*lines) ? Outcome::listEmpty : Outcome::ready;
  if (problem != Outcome::ready) {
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
    case Outcome::listUnreadable:
      return "Nie można odczytać listy plików \""_cp.str() + installDir_ + std::string(kFileList) +
             "\".\nŻaden plik nie został usunięty."_cp.str() + entryStays();
    case Outcome::listEmpty:
      return "Lista plików \""_cp.str() + installDir_ + std::string(kFileList) +
             "\" nie wskazuje żadnego pliku.\nŻaden plik nie został usunięty."_cp.str() + entryStays();
    case Outcome::ready: break;
  }
  return {};
}

}  // namespace setup
