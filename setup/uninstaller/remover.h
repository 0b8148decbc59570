#pragma once
// The uninstaller's work. start() finds the installation, makes sure the game
// is not running, reads "Files.uni" and only then takes the game off the list
// of installed programs; tick() deletes one listed file; after the last,
// finish() removes the thumbnail caches, the emptied data folders, the
// launchers the installer wrote, and the installation and package folders
// when nothing is left in them.
//
// The list names neither the uninstaller nor itself, so a removal that
// stopped can be run again; a listed file that is already gone counts as
// removed.
//
// Nothing outside the installation folder is ever deleted: a line that is
// absolute or climbs out with ".." is skipped and reported at the end, and
// a symbolic link is removed itself, never followed.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/sys/instance_lock.h"
#include "platform/sys/registry.h"

namespace setup {

class Remover {
 public:
  enum class Outcome {
    ready,           // the list is loaded and the entry removed; tick() until done()
    noInstallation,  // neither the registry nor the uninstaller's folder names one: nothing deleted
    gameRunning,     // the installed game runs: nothing deleted, the entry stays
    lockUnavailable, // the game's lock cannot be taken, so it may be running: nothing deleted, the entry stays
    listUnreadable,  // "Files.uni" cannot be read: nothing deleted, the entry stays
    listEmpty,       // "Files.uni" names no file: nothing deleted, the entry stays
    listOutside,     // every file "Files.uni" names lies outside the folder: nothing deleted, the entry stays
  };

  // `machine` is HKEY_LOCAL_MACHINE; `ownFolder` the folder the uninstaller
  // runs from (native), the installation folder when the registry names none.
  Outcome start(sys::Registry& machine, const std::filesystem::path& ownFolder);

  struct Step {
    std::string shown;  // the installation folder followed by the line
    bool failed = false;
    bool last = false;
  };
  Step tick();
  bool done() const { return fileNo_ >= lines_.size(); }
  int fileNo() const { return static_cast<int>(fileNo_); }
  int count() const { return static_cast<int>(lines_.size()); }

  void finish();

  // CP1250: the folder, ending with a backslash.
  const std::string& installDir() const { return installDir_; }
  bool entryStayed() const { return entryStayed_; }
  const std::vector<std::string>& skipped() const { return skipped_; }

  // What the player is told at the end beyond success (CP1250), or empty text.
  std::string report() const;
  // What the player is told when start() did not give `ready` (CP1250).
  std::string startMessage(Outcome outcome) const;

 private:
  std::string entryStays() const;

  std::string installDir_;
  std::filesystem::path folder_;  // native form of installDir_
  std::vector<std::string> lines_;
  std::vector<std::string> skipped_;
  std::size_t fileNo_ = 0;
  int lockError_ = 0;  // why the game's lock could not be taken
  bool registered_ = false;
  bool entryStayed_ = false;
  // The game's own lock, held from start() to finish() so that the game
  // cannot start while its files go; the game then says it is being removed.
  std::unique_ptr<sys::InstanceLock> gameLock_;
};

}  // namespace setup
