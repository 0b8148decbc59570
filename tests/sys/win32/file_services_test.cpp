// Files, locks and the shell on Windows, through the system's own calls.
#include <gtest/gtest.h>
#include <windows.h>
#include <objbase.h>
#include <shobjidl.h>

#include <cerrno>
#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>

#include "platform/sys/atomic_file.h"
#include "platform/sys/cp1250.h"
#include "platform/sys/file_lock.h"
#include "platform/sys/files.h"
#include "platform/sys/folders.h"
#include "platform/sys/instance_lock.h"
#include "platform/sys/path.h"
#include "platform/sys/readable_file.h"
#include "platform/sys/shell.h"
#include "sys/temp_folder.h"

namespace fs = std::filesystem;
using testing_sys::TempFolder;

namespace {

// Binary mode keeps line ends as they are on disk. A file that can't be opened reads as an empty
// string, so compare against content that isn't empty.
std::string contentOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(WindowsFiles, DrivesAreTheSystemsOwn) {
  // A lower-case letter gives the upper-case root, with its trailing backslash.
  EXPECT_EQ(sys::drivePrefix('c'), fs::path("C:\\"));
  // The names as the disk spells them.
  EXPECT_EQ(sys::resolve("c:\\WINDOWS\\SYSTEM32", "Z:\\nowhere"), fs::path("C:\\windows\\system32"));
  const std::vector<char> drives = sys::mappedDrives();
  EXPECT_NE(std::find(drives.begin(), drives.end(), 'C'), drives.end());
  EXPECT_TRUE(sys::directoryExists("C:\\windows"));
}

TEST(WindowsFiles, PolishNamesReachTheDiskAsTheirLetters) {
  TempFolder tmp;
  const sys::Folder folder(tmp.path());
  ASSERT_TRUE(folder.writeFile("Łódź.txt"_cp, "x"));
  // The escapes spell the name in UTF-16 without going through _cp, so a wrong conversion can't
  // cancel itself out.
  EXPECT_TRUE(fs::exists(tmp.path() / fs::path(L"\u0141\u00f3d\u017a.txt")));
  // Every letter has the other case here, so the lookup must fold Ł, ó and ź as well as the ASCII
  // letters.
  EXPECT_TRUE(folder.fileExists("łÓDŹ.TXT"_cp));
  // Gry doesn't exist yet: both levels are made in one call.
  ASSERT_TRUE(folder.createDirectories("Gry\\Żaba"_cp));
  EXPECT_EQ(sys::listFolders(sys::windowsPath(tmp.path() / "Gry")), std::vector<std::string>{"Żaba"_cp});
}

TEST(WindowsFiles, ReplacingAFileLeavesOnlyTheNewContent) {
  TempFolder tmp;
  const fs::path file = tmp.path() / "Config.cfg";
  int error = 0;
  ASSERT_TRUE(sys::replaceFileAtomically(file, "first", &error));
  // This call meets an existing file, while the one before it had nothing to replace.
  ASSERT_TRUE(sys::replaceFileAtomically(file, "second", &error));
  EXPECT_EQ(contentOf(file), "second");
  EXPECT_EQ(tmp.snapshot().size(), 1u) << "no temporary file is left";

  // Unlike a replacement, writeNewFile refuses a name already taken and leaves the old content
  // alone.
  EXPECT_FALSE(sys::writeNewFile(file, "third", &error));
  EXPECT_EQ(error, EEXIST);
  EXPECT_EQ(contentOf(file), "second");
  // A missing parent folder is reported, not created.
  EXPECT_FALSE(sys::replaceFileAtomically(tmp.path() / "missing" / "x.cfg", "x", &error));
  EXPECT_EQ(error, ENOENT);
}

TEST(WindowsFiles, RenamesNeverReplaceAndMayChangeTheCase) {
  TempFolder tmp;
  tmp.touch("a.txt");
  tmp.touch("b.txt");
  const sys::Folder folder(tmp.path());
  // B.TXT names the existing b.txt, since case doesn't count on this disk.
  EXPECT_FALSE(folder.renameFile("a.txt", "B.TXT"));
  // Here the taken name belongs to the very file being renamed, so this isn't a collision.
  EXPECT_TRUE(folder.renameFile("a.txt", "A.TXT"));
  EXPECT_TRUE(fs::exists(tmp.path() / "A.TXT"));
  // The exists check ignores case and would pass under the old spelling too; the snapshot's keys
  // prove the new one.
  EXPECT_EQ(tmp.snapshot(), (std::map<std::string, std::string>{{"A.TXT", "a.txt"}, {"b.txt", "b.txt"}}));
  EXPECT_TRUE(folder.renameFile("A.TXT", "c.txt"));
  EXPECT_FALSE(folder.renameFile("A.TXT", "d.txt"));
}

TEST(WindowsFiles, ReadingTellsAMissingFileFromAFolder) {
  TempFolder tmp;
  tmp.mkdir("folder");
  tmp.touch("file.txt", "content");
  EXPECT_EQ(sys::ReadableFile(tmp.path() / "missing").error(), ENOENT);
  EXPECT_EQ(sys::ReadableFile(tmp.path() / "folder").error(), EISDIR);
  sys::ReadableFile file(tmp.path() / "file.txt");
  ASSERT_TRUE(file.isOpen());
  EXPECT_EQ(file.size(), 7u);
  // A count past the end is cut short: from offset 3 of the 7 bytes only 4 remain.
  EXPECT_EQ(file.readAt(3, 100), "tent");
  // The earlier readAt doesn't move where readAll begins.
  EXPECT_EQ(file.readAll(), "content");
}

TEST(WindowsFiles, OneCopyHoldsTheInstanceLockAndRemovesItsFile) {
  TempFolder tmp;
  const fs::path lockFile = tmp.path() / "Trvl2.lock";
  {
    const sys::InstanceLock first(lockFile, sys::InstanceLock::Use::removing);
    ASSERT_TRUE(first.held());
    // Even within one process a second lock on the same file is refused.
    const sys::InstanceLock second(lockFile);
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(second.heldElsewhere());
    EXPECT_EQ(second.useElsewhere(), sys::InstanceLock::Use::removing);  // the note stays readable
  }
  // Locals end in reverse order, so second goes while first still holds the lock; the file must be
  // gone once both have ended.
  EXPECT_FALSE(fs::exists(lockFile));
  const sys::InstanceLock again(lockFile);
  EXPECT_TRUE(again.held());
}

TEST(WindowsFiles, AFileLockWaitsForItsHolder) {
  TempFolder tmp;
  const fs::path lockFile = tmp.path() / "user.reg.lock";
  std::atomic<bool> released{false};
  // Held by pointer so that the lock can be let go at a chosen moment, before the scope ends.
  auto first = std::make_unique<sys::FileLock>(lockFile);
  ASSERT_TRUE(first->held());
  std::thread other([&] {
    const sys::FileLock second(lockFile);
    EXPECT_TRUE(second.held());
    EXPECT_TRUE(released) << "the second lock came before the first was let go";
  });
  // The flag must be set before the lock is let go. In the other order the second thread could
  // take the lock and still read false. As it stands, the check holds however the threads are
  // scheduled.
  released = true;
  first.reset();
  // The thread uses locals by reference, and destroying a thread that is still joinable ends the
  // program.
  other.join();
}

TEST(WindowsShell, AShortcutNamesItsProgramFolderAndDescription) {
  TempFolder tmp;
  const fs::path link = tmp.path() / "Tramvel 2.0.lnk";
  // The target has to be a real file, because fs::equivalent below fails on paths that don't
  // exist.
  const fs::path program = sys::executableFolder() / "sys_tests.exe";
  ASSERT_TRUE(sys::saveShellLink({program, tmp.path(), "Gra słowna"_cp, {}}, link));

  // COM must be started on this thread before CoCreateInstance can make the link object.
  ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
  IShellLinkW* shellLink = nullptr;
  ASSERT_TRUE(SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                         reinterpret_cast<void**>(&shellLink))));
  IPersistFile* file = nullptr;
  // Loading belongs to a second interface of the same object, so what file loads is read back
  // through shellLink.
  ASSERT_TRUE(SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))));
  ASSERT_TRUE(SUCCEEDED(file->Load(link.c_str(), STGM_READ)));
  wchar_t text[MAX_PATH] = {};
  shellLink->GetPath(text, MAX_PATH, nullptr, 0);
  // Compared as files on disk, not as text, since the shell may spell the same path differently.
  EXPECT_TRUE(fs::equivalent(fs::path(text), program));
  shellLink->GetWorkingDirectory(text, MAX_PATH);
  EXPECT_TRUE(fs::equivalent(fs::path(text), tmp.path()));
  shellLink->GetDescription(text, MAX_PATH);
  EXPECT_EQ(std::wstring(text), L"Gra s\u0142owna");
  // Each interface pointer owns a reference of its own; both are given back before COM is shut
  // down.
  file->Release();
  shellLink->Release();
  CoUninitialize();
}

TEST(WindowsShell, KnownFoldersAndPathsInTheGamesForm) {
  EXPECT_TRUE(sys::desktopFolder());
  EXPECT_TRUE(sys::applicationsFolder());
  // Forward slashes become backslashes, and the wide Ż becomes the same bytes that _cp gives.
  EXPECT_EQ(sys::windowsPath(fs::path(L"C:/Program Files/Tramvel 2.0/\u017baba")), ("C:\\Program Files\\Tramvel 2.0\\Żaba"_cp).str());
  // The shortcut test builds its target from this same path.
  EXPECT_TRUE(fs::exists(sys::executableFolder() / "sys_tests.exe"));
}

}  // namespace
