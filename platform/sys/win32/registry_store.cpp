// The real registry. Each call opens the key it needs and closes it again;
// each write is the registry's own single step.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/sys/cp1250.h"
#include "platform/sys/readable_file.h"
#include "platform/sys/registry.h"
#include "platform/sys/utf8_path.h"
#include "platform/sys/win32/wide.h"

namespace fs = std::filesystem;

namespace sys {
namespace {

// Where the keys of one operation are found.
struct HiveRoot {
  HKEY base = nullptr;
  // Below `base`: empty for the real hive, else the private stand-in's key
  // with a trailing separator.
  std::wstring prefix;

  // The prefix ends in a separator, so an empty keyPath would leave one hanging; the loop cuts it.
  // In the real hive an empty keyPath gives empty text, which opens base itself.
  std::wstring full(std::string_view keyPath) const {
    std::wstring path = prefix + win32::wideFromCp1250(keyPath);
    while (!path.empty() && path.back() == L'\\') path.pop_back();
    return path;
  }
  // Private keys are volatile: kept in memory and gone once the user's hive is unloaded. Windows
  // refuses a lasting key below a volatile one, so keys made there must share the option.
  DWORD createOptions() const { return prefix.empty() ? REG_OPTION_NON_VOLATILE : REG_OPTION_VOLATILE; }
};

std::string quoted(std::string_view cp) { return '\'' + cp1250::toUtf8(cp) + '\''; }

// Puts the reason on a second line, taking the status through errnoFromWin32: ERROR_ACCESS_DENIED
// becomes EACCES and reads "brak uprawnień". It always throws, so callers need no return after it.
[[noreturn]] void fail(const std::string& what, LSTATUS status) {
  throw RegistryError(what + "\nPowód: " + describeFileError(win32::errnoFromWin32(static_cast<DWORD>(status))) + ".");
}

// A key open for one call.
class OpenKey {
 public:
  OpenKey() = default;
  ~OpenKey() {
    if (key_) RegCloseKey(key_);
  }
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;
  // For an OpenKey still empty: a second open would overwrite the first handle without closing it.
  HKEY* put() { return &key_; }
  HKEY get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

LSTATUS openExisting(const HiveRoot& store, std::string_view keyPath, REGSAM access, OpenKey& key) {
  return RegOpenKeyExW(store.base, store.full(keyPath).c_str(), 0, access, key.put());
}

// Makes missing keys along the path too, and simply opens a key that is there already.
LSTATUS create(const HiveRoot& store, std::string_view keyPath, OpenKey& key) {
  return RegCreateKeyExW(store.base, store.full(keyPath).c_str(), 0, nullptr, store.createOptions(),
                         KEY_READ | KEY_WRITE, nullptr, key.put(), nullptr);
}

struct RawValue {
  DWORD type = REG_NONE;
  std::string bytes;
};

// Nothing for a missing value; throws for a key or value that cannot be read.
std::optional<RawValue> query(const HiveRoot& store, const std::string& keyPath, std::string_view name) {
  OpenKey key;
  LSTATUS status = openExisting(store, keyPath, KEY_QUERY_VALUE, key);
  if (status == ERROR_FILE_NOT_FOUND) return std::nullopt;
  if (status != ERROR_SUCCESS) fail("Failed to get data for " + quoted(name), status);
  const std::wstring valueName = win32::wideFromCp1250(name);
  RawValue out;
  // The first round has no buffer and only learns the size: for a 12-byte value size becomes 12,
  // and the second round fetches the bytes. An empty value succeeds with size 0 and returns at
  // once.
  for (;;) {
    DWORD size = static_cast<DWORD>(out.bytes.size());
    status = RegQueryValueExW(key.get(), valueName.c_str(), nullptr, &out.type,
                              reinterpret_cast<BYTE*>(out.bytes.data()), &size);
    if (status == ERROR_FILE_NOT_FOUND) return std::nullopt;
    // A value that grew between the two calls is asked for again.
    if (status == ERROR_MORE_DATA || (status == ERROR_SUCCESS && out.bytes.empty() && size > 0)) {
      out.bytes.resize(size);
      continue;
    }
    if (status != ERROR_SUCCESS) fail("Failed to get data for " + quoted(name), status);
    // The value may have shrunk since its size was learned, so the length follows what was really
    // read.
    out.bytes.resize(size);
    return out;
  }
}

// Creates the key when it is missing, so a write needs no key made beforehand. The size is in
// bytes, not characters.
void set(const HiveRoot& store, const std::string& keyPath, std::string_view name, DWORD type,
         const void* data, std::size_t size) {
  OpenKey key;
  LSTATUS status = create(store, keyPath, key);
  if (status == ERROR_SUCCESS)
    status = RegSetValueExW(key.get(), win32::wideFromCp1250(name).c_str(), 0, type,
                            static_cast<const BYTE*>(data), static_cast<DWORD>(size));
  if (status != ERROR_SUCCESS) fail("Failed to set data for " + quoted(name), status);
}

}  // namespace

struct RegistryHive::Store : HiveRoot {};

bool RegistryKey::hasValue(std::string_view name) const {
  return query(*hive_->store_, path_, name).has_value();
}

// A missing key or value reads as empty text, just like a stored empty string; hasValue tells them
// apart.
std::string RegistryKey::readString(std::string_view name) const {
  const std::optional<RawValue> value = query(*hive_->store_, path_, name);
  if (!value) return {};
  if (value->type != REG_SZ && value->type != REG_EXPAND_SZ)
    throw RegistryError("Invalid data type for " + quoted(name));
  // Only whole UTF-16 units are taken: 7 bytes give 3 characters and the odd byte is left out.
  std::wstring text(value->bytes.size() / sizeof(wchar_t), L'\0');
  value->bytes.copy(reinterpret_cast<char*>(text.data()), text.size() * sizeof(wchar_t));
  // Stored with or without its terminator.
  while (!text.empty() && text.back() == L'\0') text.pop_back();
  return win32::cp1250FromWide(text);
}

// Gives the bytes as the registry holds them: a string stays UTF-16, with its terminator if one
// was stored.
std::optional<RegFile::Data> RegistryKey::readData(std::string_view name) const {
  std::optional<RawValue> value = query(*hive_->store_, path_, name);
  if (!value) return std::nullopt;
  return RegFile::Data{static_cast<RegType>(value->type), std::move(value->bytes)};
}

void RegistryKey::writeData(std::string_view name, const RegFile::Data& data) {
  set(*hive_->store_, path_, name, static_cast<DWORD>(data.type), data.text.data(), data.text.size());
}

void RegistryKey::writeString(std::string_view name, std::string_view value) {
  // The size passed on counts the terminator, which REG_SZ data includes: three characters take (3
  // + 1) * 2 = 8 bytes.
  const std::wstring text = win32::wideFromCp1250(value);
  set(*hive_->store_, path_, name, REG_SZ, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
}

void RegistryKey::writeInteger(std::string_view name, std::uint32_t value) {
  const DWORD number = value;
  set(*hive_->store_, path_, name, REG_DWORD, &number, sizeof number);
}

bool RegistryKey::deleteValue(std::string_view name) {
  OpenKey key;
  LSTATUS status = openExisting(*hive_->store_, path_, KEY_SET_VALUE, key);
  if (status == ERROR_FILE_NOT_FOUND) return false;
  if (status == ERROR_SUCCESS) status = RegDeleteValueW(key.get(), win32::wideFromCp1250(name).c_str());
  // Here the key was found but the value was not; either way there was nothing to delete.
  if (status == ERROR_FILE_NOT_FOUND) return false;
  if (status != ERROR_SUCCESS) fail("Failed to delete value " + quoted(name), status);
  return true;
}

bool RegistryHive::keyExists(std::string_view keyPath) const {
  if (keyPath.empty()) return true;  // the root, as on Linux
  OpenKey key;
  return openExisting(*store_, keyPath, KEY_READ, key) == ERROR_SUCCESS;
}

// Opens or creates the key only to learn whether that works. The handle closes on return, and the
// RegistryKey goes by its path, opening the key anew for each access. Any failure gives nothing,
// not just a missing key.
std::optional<RegistryKey> RegistryHive::openKey(std::string_view keyPath, bool create) {
  OpenKey key;
  // The parameter hides the function of the same name, hence sys::.
  const LSTATUS status = create ? sys::create(*store_, keyPath, key) : openExisting(*store_, keyPath, KEY_READ, key);
  if (status != ERROR_SUCCESS) return std::nullopt;
  return RegistryKey(*this, std::string(keyPath));
}

bool RegistryHive::deleteKey(std::string_view keyPath) {
  // An empty path means the root, and deleting its tree would empty the whole hive.
  if (keyPath.empty() || !keyExists(keyPath)) return false;
  const std::wstring path = store_->full(keyPath);
  LSTATUS status = RegDeleteTreeW(store_->base, path.c_str());
  // RegDeleteTreeW may leave the emptied key itself.
  if (status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND) status = RegDeleteKeyW(store_->base, path.c_str());
  if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND) fail("Failed to delete key " + quoted(keyPath), status);
  return true;
}

Registry::Registry(Hive hive) : hive_(hive) {}

Registry::Registry(Hive hive, fs::path folder) : hive_(hive), folder_(std::move(folder)) {}

fs::path Registry::file() const {
  return folder_ / (hive_ == Hive::CurrentUser ? "user.reg" : "system.reg");
}

void Registry::run(const std::function<void(RegistryHive&)>& fn) {
  // The store and the hive end with this call, so fn must not keep the hive or a RegistryKey for
  // later use.
  RegistryHive::Store store;
  if (folder_.empty()) {
    store.base = hive_ == Hive::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
  } else {
    // Both private hives sit under the current user's key, one tree per folder: D:/gra with
    // Hive::CurrentUser gives a prefix ending in D:\gra\CurrentUser\.
    store.base = HKEY_CURRENT_USER;
    std::wstring folder = folder_.lexically_normal().wstring();
    for (wchar_t& c : folder)
      if (c == L'/') c = L'\\';
    store.prefix = L"Software\\Tramvel 2.0 hives\\" + folder + L'\\' +
                   (hive_ == Hive::CurrentUser ? L"CurrentUser\\" : L"LocalMachine\\");
  }
  RegistryHive hive(store);
  fn(hive);
}

}  // namespace sys
