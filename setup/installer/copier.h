#pragma once
// The copying page's work, one file per timer tick, so the window stays
// responsive and the progress bar moves. The first tick makes the data
// folders below the chosen folder. Every folder made and every file written
// passes one check (makeFolderInside, pathInside): it lies inside the chosen
// folder on disk, so a link in the installation cannot lead a write out.
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/sys/files.h"
#include "setup/installer/copy_lists.h"

namespace setup {

// Appends a backslash when the text does not end with one.
std::string withTrailingBackslash(std::string folder);

// Why a file was not copied.
enum class CopyProblem {
  none,
  sourceMissing,     // no such file in the package
  sourceUnreadable,  // it cannot be opened or read
  targetOutside,     // its target leads outside the chosen folder
  sameFile,          // source and target are one file
  writeFailed,       // the copy cannot be written (a full disk, no rights, ...)
  folderOutside,     // a folder to make leads outside the chosen folder (a link)
  folderFailed,      // a folder cannot be made (a file in its way, a name too long, ...)
};

class Copier {
 public:
  // `work` is the installer's working folder, which relative source lines start
  // from; `folderField` the chosen folder as the player typed or picked it.
  // The lists have passed whyCopyingCannotStart().
  Copier(sys::Folder work, std::string folderField, CopyLists lists);

  struct Step {
    std::string source;  // the line shown as the file being copied
    std::string target;  // the chosen folder followed by the target line, or the folder that failed
    bool failed = false;
    bool last = false;  // the installation's files are all done
    CopyProblem problem = CopyProblem::none;
    int error = 0;  // the system's error number of a failed read or write
  };
  // Copies the next file; call while !done(). A data folder that cannot be
  // made fails the first tick: its file is not tried, and the step names
  // the folder.
  Step tick();

  bool done() const { return fileNo_ >= lists_.targets.size(); }
  int fileNo() const { return static_cast<int>(fileNo_); }
  int count() const { return static_cast<int>(lists_.targets.size()); }
  // The chosen folder, ending with a backslash from the first tick on.
  const std::string& folder() const { return folder_; }
  // The bytes of the files the lists placed in the chosen folder, each target
  // counted once, as they are there now: the installation's size.
  std::uintmax_t installedBytes() const;

 private:
  void copyOne(Step& step, std::string_view target) const;
  // Makes a folder (a list's text) below the chosen folder; false, with the
  // step's problem set, when it cannot be.
  bool makeFolder(Step& step, std::string_view folder) const;
  // The same for every data folder, in their order; the step names the one that failed.
  bool makeDataFolders(Step& step) const;

  sys::Folder work_;
  std::string folder_;
  CopyLists lists_;
  std::size_t fileNo_ = 0;
  bool foldersMade_ = false;
  std::filesystem::path target_;  // native form of folder_
};

// What the player is told for a failed step (CP1250): the installer's fixed
// message, and on a second line why and which file.
std::string copyFailureMessage(const Copier::Step& step);

}  // namespace setup
