/*
 * Folder turns a CP1250 name into a native path with resolve and hands that path to the file
 * system through calls that report errors by code, so a failure comes back as false or an empty
 * optional. ListedFolder reads a folder once into a map from folded name to on-disk names and
 * answers its renames from there. Both rename functions treat a target name held by the source
 * itself as a change of case, and leave every other rename to renameNoReplace. The free functions
 * build a Folder with an empty base for each call, so relative names follow the current working
 * folder.
 */
#include "platform/sys/files.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "platform/sys/atomic_file.h"
#include "platform/sys/cp1250.h"
#include "platform/sys/name_match.h"
#include "platform/sys/readable_file.h"
#include "platform/sys/file_moves.h"
#include "platform/sys/utf8_path.h"

namespace fs = std::filesystem;

namespace sys {

// symlink_status looks at the link itself and not at what it points to. When the look-up fails,
// the status counts as not existing and the answer is false.
bool entryExists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

namespace {

// The last component of a Windows path, as written (CP1250).
std::string_view lastComponent(std::string_view path) {
  // The drive goes first because "C:Menu.jpg" has no separator after the colon.
  // "C:\DATA\Menu.jpg\" loses the drive and the trailing separator and gives "Menu.jpg"; "C:"
  // alone gives an empty name.
  if (path.size() >= 2 && path[1] == ':') path.remove_prefix(2);
  while (!path.empty() && (path.back() == '\\' || path.back() == '/')) path.remove_suffix(1);
  std::size_t cut = path.find_last_of("\\/");
  return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

}  // namespace

fs::path Folder::resolve(std::string_view path) const { return sys::resolve(path, base_); }

// Links are followed here, so a link to a regular file counts as a file and a link pointing
// nowhere does not.
bool Folder::fileExists(std::string_view path) const {
  std::error_code ec;
  return fs::is_regular_file(resolve(path), ec);
}

bool Folder::directoryExists(std::string_view path) const {
  std::error_code ec;
  return fs::is_directory(resolve(path), ec);
}

bool Folder::renameFile(std::string_view from, std::string_view to) const {
  const fs::path source = resolve(from);
  // resolve also returns a path for a name that matches nothing, so the source has to be looked
  // for separately.
  if (!entryExists(source)) return false;
  const fs::path target = resolve(to);
  std::error_code ec;

  // resolve gives an existing entry in its on-disk spelling, so a target that differs only in
  // letter case shows up here as present.
  if (entryExists(target)) {
    // Only the source itself may hold the target's name: a change of case.
    // Compared as entries, not files, so a link to the source does not count.
    if (target.filename() != source.filename() ||
        !fs::equivalent(target.parent_path(), source.parent_path(), ec))
      return false;
    // The resolved target carries the old spelling, so the wanted one is taken from the text of
    // `to`. With Menu.jpg on disk, renaming "Menu.jpg" to "MENU.JPG" resolves both to Menu.jpg,
    // and only `to` still holds "MENU.JPG".
    const std::string newName = cp1250::toUtf8(lastComponent(to));
    // No new spelling is asked for in these cases, so the rename succeeds without touching the
    // disk.
    if (newName.empty() || newName == "." || newName == ".." ||
        newName == utf8Of(source.filename()))
      return true;
    return changeNameCase(source, source.parent_path() / pathFromUtf8(newName));
  }

  // A folder that matched nothing stays in the path as written, so a missing target folder is
  // noticed here, before the rename is tried.
  if (!fs::is_directory(target.parent_path(), ec)) return false;
  return renameNoReplace(source, target);
}

std::optional<std::string> Folder::readFile(std::string_view path) const {
  // Only a regular file opens; for anything else readAll returns an empty optional. An existing
  // empty file gives an empty string instead.
  ReadableFile file(resolve(path));
  return file.readAll();
}

bool Folder::writeFile(std::string_view path, std::string_view bytes) const {
  std::ofstream out(resolve(path), std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what the stream still buffers, so the result is read afterwards to include a
  // write that fails only then.
  out.close();
  return !out.fail();
}

bool Folder::copyFile(std::string_view from, std::string_view to) const {
  const fs::path source = resolve(from);
  const fs::path target = resolve(to);
  std::error_code ec;
  // A target that does not exist yet makes equivalent return false, so copying to a new name goes
  // on.
  if (!fs::is_regular_file(source, ec)) return false;
  if (fs::equivalent(source, target, ec)) return false;  // would truncate the source
  return copyFileAtomically(source, target);
}

bool Folder::removeFile(std::string_view path) const {
  const fs::path file = resolve(path);
  std::error_code ec;
  // The link itself is examined, so a link to a folder can be removed. A real folder is refused
  // first, because fs::remove would delete an empty one.
  const fs::file_status status = fs::symlink_status(file, ec);
  if (!fs::exists(status) || fs::is_directory(status)) return false;
  return fs::remove(file, ec);
}

bool Folder::createDirectories(std::string_view path) const {
  const fs::path folder = resolve(path);
  std::error_code ec;
  // The error is not looked at: the check that follows decides by what is there afterwards.
  fs::create_directories(folder, ec);
  return fs::is_directory(folder, ec);
}

ListedFolder Folder::list(std::string_view folder) const { return ListedFolder(resolve(folder)); }

ListedFolder::ListedFolder(fs::path folder) : folder_(std::move(folder)) {
  std::error_code ec;
  // If the folder cannot be opened, the loop does not run and the listing stays empty. A failure
  // while reading ends the loop and keeps the names found so far.
  fs::directory_iterator it(folder_, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) add(utf8Of(it->path().filename()));
}

void ListedFolder::add(const std::string& onDisk) {
  // A name outside the code page can never be asked for.
  if (auto folded = names::foldDiskName(onDisk)) byFold_[*folded].insert(onDisk);
}

void ListedFolder::remove(const std::string& onDisk) {
  if (auto folded = names::foldDiskName(onDisk)) {
    auto bucket = byFold_.find(*folded);
    if (bucket == byFold_.end()) return;
    bucket->second.erase(onDisk);
    // A bucket left in the map is never empty; find relies on this when it takes the first name.
    if (bucket->second.empty()) byFold_.erase(bucket);
  }
}

// As path resolution chooses: the exact spelling, else the smallest matching name.
std::optional<std::string> ListedFolder::find(std::string_view name) const {
  // With "MENU.JPG" and "Menu.jpg" in one bucket, "Menu.jpg" finds itself, while "menu.jpg" finds
  // "MENU.JPG", the smaller by bytes.
  auto bucket = byFold_.find(names::fold(name));
  if (bucket == byFold_.end()) return std::nullopt;
  const std::string exact = cp1250::toUtf8(name);
  return bucket->second.contains(exact) ? exact : *bucket->second.begin();
}

// The disk is renamed first and the listing follows only on success, so a refused rename leaves
// both as they were.
bool ListedFolder::renameFile(std::string_view from, std::string_view to) {
  auto plain = [](std::string_view n) {
    return !n.empty() && n != "." && n != ".." && n.find_first_of("\\/") == std::string_view::npos;
  };
  // The listing covers one folder, so a name that leads out of it or below it cannot be looked up
  // here.
  if (!plain(from) || !plain(to)) return false;
  const std::optional<std::string> source = find(from);
  if (!source) return false;
  // The new name goes to disk in the spelling given, not in that of an entry it matches.
  const std::string wanted = cp1250::toUtf8(to);
  if (const std::optional<std::string> target = find(to)) {
    // Only the source itself may hold the target's name: a change of case.
    if (*target != *source) return false;
    if (wanted == *source) return true;
    if (!changeNameCase(folder_ / pathFromUtf8(*source), folder_ / pathFromUtf8(wanted))) return false;
  } else if (!renameNoReplace(folder_ / pathFromUtf8(*source), folder_ / pathFromUtf8(wanted))) {
    return false;
  }
  // The old spelling must leave the listing, or a later look-up could return a name that is no
  // longer on disk.
  remove(*source);
  add(wanted);
  return true;
}

bool fileExists(std::string_view path) { return Folder().fileExists(path); }
bool directoryExists(std::string_view path) { return Folder().directoryExists(path); }
bool renameFile(std::string_view from, std::string_view to) { return Folder().renameFile(from, to); }
std::optional<std::string> readFile(std::string_view path) { return Folder().readFile(path); }
bool writeFile(std::string_view path, std::string_view bytes) {
  return Folder().writeFile(path, bytes);
}
bool copyFile(std::string_view from, std::string_view to) { return Folder().copyFile(from, to); }
bool removeFile(std::string_view path) { return Folder().removeFile(path); }
bool createDirectories(std::string_view path) { return Folder().createDirectories(path); }

}  // namespace sys
