// The registry kept in hive files, read and replaced whole by each operation.

#include <cerrno>
#include <exception>
#include <system_error>

#include "platform/sys/atomic_file.h"
#include "platform/sys/cp1250.h"
#include "platform/sys/file_lock.h"
#include "platform/sys/freed_memory.h"
#include "platform/sys/path.h"
#include "platform/sys/readable_file.h"
#include "platform/sys/registry.h"

namespace fs = std::filesystem;

namespace sys {

struct RegistryHive::Store {
  RegFile file;
  bool changed = false;
  std::string failure;  // what a failed commit reports: the first change

  void change(std::string what) {
    if (!changed) failure = std::move(what);
    changed = true;
  }
};

namespace {

std::string quoted(std::string_view cp) { return '\'' + cp1250::toUtf8(cp) + '\''; }

// The second line of a message whose first line is the registry's own.
std::string reasonLine(int error) { return "\nPowód: " + describeFileError(error) + "."; }

struct FileContent {
  bool exists = false;
  std::string bytes;
};

// A missing file is an empty hive; a file that is there but cannot be read
// must stop the operation, or the next write would replace it with nothing.
// Anything but a regular file in its place (a folder, a FIFO) is refused at
// once, never waited for.
FileContent readHiveFile(const fs::path& file) {
  FileContent out;
  ReadableFile in(file);
  if (!in.isOpen() && (in.error() == ENOENT || in.error() == ENOTDIR)) return out;
  std::optional<std::string> bytes = in.readAll();
  if (!bytes)
    throw RegistryError("Nie można odczytać pliku rejestru " + file.string() + reasonLine(in.error()));
  out.exists = true;
  out.bytes = std::move(*bytes);
  return out;
}

// Keeps the damaged file as it was, under the first free backup name; an
// empty path (and the reason in *error) when no copy could be written.
fs::path keepBackup(const fs::path& file, std::string_view bytes, int* error) {
  for (int n = 1; n <= 1000; ++n) {
    fs::path backup = file;
    backup += n == 1 ? std::string(".damaged") : ".damaged." + std::to_string(n);
    std::error_code ec;
    if (fs::exists(fs::symlink_status(backup, ec))) continue;
    return writeNewFile(backup, bytes, error) ? backup : fs::path();
  }
  *error = EEXIST;
  return {};
}

// A large hive's parse leaves tens of megabytes of small freed blocks in the
// heap, which the allocator keeps once it has handed back a block as large as
// the file: they are given back to the system when the operation ends, so a
// large hive costs its parse time and no memory after it.
class HeapGivenBack {
 public:
  ~HeapGivenBack() {
    if (bytes_ >= kLarge) releaseFreedMemory();
  }
  void note(std::size_t bytes) { bytes_ = bytes; }

 private:
  static constexpr std::size_t kLarge = std::size_t{1} << 20;
  std::size_t bytes_ = 0;
};

}  // namespace

bool RegistryKey::hasValue(std::string_view name) const {
  return hive_->store_->file.findValue(path_, name) != nullptr;
}

std::string RegistryKey::readString(std::string_view name) const {
  const RegFile::Value* value = hive_->store_->file.findValue(path_, name);
  if (!value) return {};
  if (value->type != RegType::String && value->type != RegType::ExpandString)
    throw RegistryError("Invalid data type for " + quoted(name));
  return RegFile::textOf(*value);
}

std::optional<RegFile::Data> RegistryKey::readData(std::string_view name) const {
  const RegFile::Value* value = hive_->store_->file.findValue(path_, name);
  if (!value) return std::nullopt;
  return RegFile::dataOf(*value);
}

void RegistryKey::writeData(std::string_view name, const RegFile::Data& data) {
  if (!hive_->store_->file.setData(path_, name, data))
    throw RegistryError("Failed to set data for " + quoted(name));
  hive_->store_->change("Failed to set data for " + quoted(name));
}

void RegistryKey::writeString(std::string_view name, std::string_view value) {
  if (!hive_->store_->file.setString(path_, name, value))
    throw RegistryError("Failed to set data for " + quoted(name));
  hive_->store_->change("Failed to set data for " + quoted(name));
}

void RegistryKey::writeInteger(std::string_view name, std::uint32_t value) {
  if (!hive_->store_->file.setDword(path_, name, value))
    throw RegistryError("Failed to set data for " + quoted(name));
  hive_->store_->change("Failed to set data for " + quoted(name));
}

bool RegistryKey::deleteValue(std::string_view name) {
  if (!hive_->store_->file.deleteValue(path_, name)) return false;
  hive_->store_->change("Failed to delete value " + quoted(name));
  return true;
}

bool RegistryHive::deleteKey(std::string_view keyPath) {
  if (!store_->file.deleteKey(keyPath)) return false;
  store_->change("Failed to delete key " + quoted(keyPath));
  return true;
}

bool RegistryHive::keyExists(std::string_view keyPath) const { return store_->file.keyExists(keyPath); }

std::optional<RegistryKey> RegistryHive::openKey(std::string_view keyPath, bool create) {
  if (!store_->file.keyExists(keyPath)) {
    if (!create || !store_->file.createKey(keyPath)) return std::nullopt;
    store_->change("Failed to create key " + quoted(keyPath));
  }
  return RegistryKey(*this, std::string(keyPath));
}

Registry::Registry(Hive hive) : Registry(hive, drivePrefix('C').parent_path()) {}

Registry::Registry(Hive hive, fs::path folder) : hive_(hive), folder_(std::move(folder)) {}

fs::path Registry::file() const {
  return folder_ / (hive_ == Hive::CurrentUser ? "user.reg" : "system.reg");
}

void Registry::run(const std::function<void(RegistryHive&)>& fn) {
  const fs::path path = file();
  fs::path lockPath = path;
  lockPath += ".lock";
  std::error_code ec;
  fs::create_directories(folder_, ec);  // a failure shows when saving
  // Without the lock the hive can still be read; saving is refused below.
  // Destroyed after everything below, the parsed hive included.
  HeapGivenBack givenBack;
  const FileLock lock(lockPath);
  FileContent content = readHiveFile(path);
  givenBack.note(content.bytes.size());

  std::vector<int> damagedLines;
  RegistryHive::Store store{RegFile::parse(
      std::move(content.bytes), hive_ == Hive::CurrentUser ? "HKEY_CURRENT_USER" : "HKEY_LOCAL_MACHINE",
      damagedLines), false, {}};
  RegistryHive hive(store);
  if (!damagedLines.empty()) damage_ = RegistryDamage{path, damagedLines, {}};

  std::exception_ptr error;
  try {
    fn(hive);
  } catch (...) {
    error = std::current_exception();
  }

  if (store.changed) {
    int reason = lock.error();
    bool saved = lock.held();
    if (saved) removeStaleTemporaries(path);
    if (saved && content.exists && !damagedLines.empty()) {
      damage_->backup = keepBackup(path, store.file.original(), &reason);
      saved = !damage_->backup.empty();  // never replace a damaged file without its copy
    }
    saved = saved && replaceFileAtomically(path, store.file.serialize(), &reason);
    // The registry's own words first, then why, for the player to act on.
    if (!saved && !error) error = std::make_exception_ptr(RegistryError(store.failure + reasonLine(reason)));
  }
  if (error) std::rethrow_exception(error);
}

}  // namespace sys
