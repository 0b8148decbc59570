#pragma once
// The Windows registry. On Windows it is the real one. On Linux it is kept
// the way Wine keeps it: each hive is a text file in the regedit export
// format (see reg_file.h) in the per-user prefix, $XDG_DATA_HOME/tramvel/
// user.reg (HKEY_CURRENT_USER) and system.reg (HKEY_LOCAL_MACHINE). Key
// paths, value names and values are CP1250.
//
// What follows describes the Linux files; on Windows every write is the
// registry's own single step, a key is opened for each call and closed after
// it, and a failed write throws at once.
//
// One call of Registry::update is one operation: it locks the hive's file
// against other processes (flock on "<file>.lock"), reads it afresh, lets the
// function open keys, read and write, and then replaces the file in one
// atomic step (temporary file, fsync, rename) when anything changed. So two
// running copies of the game never lose each other's values, a crash never
// leaves a torn file, and a batch of writes lands together:
//
//   sys::Registry reg(sys::Hive::CurrentUser);
//   reg.update([&](sys::RegistryHive& hive) {
//     if (auto key = hive.openKey("Software\\ZEFT\\2.0\\1", /*create=*/true)) {
//       std::string name = key->readString("1a");
//       key->writeString("1a", "Anonim");
//     }
//   });
//   std::string one = reg.readString("Software\\ZEFT\\2.0\\1", "1a");  // one-call form
//
// Keys live only inside the update() call that opened them: they are the
// handles of one operation, closed when it ends. update() must not be called
// again from inside its own function (the lock is not re-entrant).
//
// Writes behave as on Windows, where every write is done at once: when the
// function throws, what it wrote before the exception is still committed,
// then the exception goes on.
//
// A file damaged by hand is read as far as it can be: unreadable lines are
// skipped and the values on the other lines are used. Nothing throws for the
// damage; it is reported through takeDamage(). Before the first write over a
// damaged file, the file is copied unchanged to "user.reg.damaged" (or
// "user.reg.damaged.2", ... when that name is taken), so nothing the player
// or a repair could still use is lost.
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/sys/reg_file.h"

namespace sys {

enum class Hive { CurrentUser, LocalMachine };

// What the registry layer reports; what() is UTF-8 with names in quotes:
// "Failed to set data for '1a'", "Invalid data type for '1b'". A failed save
// adds the reason on a second line: "Powód: brak miejsca na dysku."
class RegistryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct RegistryDamage {
  std::filesystem::path file;
  std::vector<int> lines;        // 1-based, each line that could not be read
  std::filesystem::path backup;  // the copy kept before a write; empty until then
  // What happened, what is used and where the copy is, in Polish, in short
  // lines (UTF-8).
  std::string message() const;
};

class RegistryHive;

// An open key; valid only during the update() that opened it.
class RegistryKey {
 public:
  const std::string& path() const { return path_; }

  bool hasValue(std::string_view name) const;
  // A missing value reads as empty text. A value of another type than a
  // string (REG_SZ, or REG_EXPAND_SZ, read unexpanded) throws
  // RegistryError "Invalid data type for '<name>'".
  std::string readString(std::string_view name) const;
  // Stores a REG_SZ value, replacing a value of that name of any type. Any
  // text can be stored; throws RegistryError "Failed to set data for
  // '<name>'" for a name that cannot be (a line break in it).
  void writeString(std::string_view name, std::string_view value);
  // A value's data exactly as stored, of any type and with characters a
  // CP1250 text cannot hold, to store again under another name unchanged
  // (on Windows the text is the value's raw bytes). Nothing for a missing
  // value.
  std::optional<RegFile::Data> readData(std::string_view name) const;
  void writeData(std::string_view name, const RegFile::Data& data);
  // Stores a REG_DWORD value; fails as writeString does.
  void writeInteger(std::string_view name, std::uint32_t value);
  // False when there was no such value.
  bool deleteValue(std::string_view name);

 private:
  friend class RegistryHive;
  RegistryKey(RegistryHive& hive, std::string path) : hive_(&hive), path_(std::move(path)) {}

  RegistryHive* hive_;
  std::string path_;
};

// The hive during one update().
class RegistryHive {
 public:
  bool keyExists(std::string_view keyPath) const;
  // With `create`, a missing key is made together with the keys above it;
  // nothing when the key is missing and not to be created, or when its name
  // cannot be stored.
  std::optional<RegistryKey> openKey(std::string_view keyPath, bool create);
  // Removes the key, its values and the keys below it; false when it is missing.
  bool deleteKey(std::string_view keyPath);

 private:
  friend class Registry;
  friend class RegistryKey;
  // Where the platform keeps the hive during the operation: the hive file's
  // content on Linux, the real registry's root key on Windows.
  struct Store;
  explicit RegistryHive(Store& store) : store_(&store) {}

  Store* store_;
};

class Registry {
 public:
  // The hive's file in the per-user prefix (drivePrefix('C').parent_path()).
  explicit Registry(Hive hive);
  // The hive's file in `folder`, for tests and tools. On Windows, which has
  // no hive files, a private key stands in for the hive: "Software\\Tramvel
  // 2.0 hives\\<folder>\\<hive>" of HKEY_CURRENT_USER, kept until logoff.
  Registry(Hive hive, std::filesystem::path folder);

  // The hive's file (Linux).
  std::filesystem::path file() const;

  // Runs `fn(RegistryHive&)` as one locked operation and returns its result.
  // Throws RegistryError when the file exists but cannot be read, and when
  // the changes cannot be saved: "Failed to set data for '<name>'" naming the
  // first value written ("Failed to create key '<path>'" when the first
  // change was a new key). A failed save writes nothing.
  template <class Fn>
  std::invoke_result_t<Fn&, RegistryHive&> update(Fn&& fn) {
    using Result = std::invoke_result_t<Fn&, RegistryHive&>;
    if constexpr (std::is_void_v<Result>) {
      run([&](RegistryHive& hive) { fn(hive); });
    } else {
      std::optional<Result> result;
      run([&](RegistryHive& hive) { result.emplace(fn(hive)); });
      return std::move(*result);
    }
  }

  // One-operation forms of the above.
  bool keyExists(std::string_view keyPath);
  // Empty text for a missing key or value.
  std::string readString(std::string_view keyPath, std::string_view name);
  // Creates the key when missing.
  void writeString(std::string_view keyPath, std::string_view name, std::string_view value);

  // The damage found by the latest operation that found any (with the backup
  // once a write has kept one); cleared by taking it.
  std::optional<RegistryDamage> takeDamage() { return std::exchange(damage_, std::nullopt); }

 private:
  void run(const std::function<void(RegistryHive&)>& fn);

  Hive hive_;
  std::filesystem::path folder_;
  std::optional<RegistryDamage> damage_;
};

}  // namespace sys
