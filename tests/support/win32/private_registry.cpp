#include "support/private_registry.h"

#include <windows.h>

#include <atomic>
#include <utility>
#include <vector>

namespace testing_registry {
namespace {

const HKEY kRoots[2] = {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE};

// Below the real HKEY_CURRENT_USER; not volatile, as the program's own keys
// below them are not (a volatile key can hold only volatile ones).
std::wstring privateKeyPath() {
  static std::atomic<int> count{0};
  return L"Software\\Tramvel 2.0 tests\\" + std::to_wstring(GetCurrentProcessId()) + L"-" +
         std::to_wstring(++count);
}

// The key's values and time of last writing, then its subkeys', by name.
void dump(HKEY key, const std::wstring& path, std::string& out) {
  FILETIME written{};
  DWORD subkeys = 0, values = 0;
  if (RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values, nullptr, nullptr,
                       nullptr, &written) != ERROR_SUCCESS) {
    out += "unreadable\n";
    return;
  }
  out += "[" + std::string(path.begin(), path.end()) + "] " + std::to_string(written.dwHighDateTime) + ":" +
         std::to_string(written.dwLowDateTime) + "\n";
  for (DWORD i = 0; i < values; ++i) {
    wchar_t name[16384];
    DWORD nameLength = 16384, type = 0, size = 0;
    if (RegEnumValueW(key, i, name, &nameLength, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) continue;
    std::vector<BYTE> data(size);
    nameLength = 16384;
    RegEnumValueW(key, i, name, &nameLength, nullptr, &type, data.data(), &size);
    out += std::string(reinterpret_cast<const char*>(name), nameLength * sizeof(wchar_t)) + " " +
           std::to_string(type) + " " + std::string(data.begin(), data.begin() + size) + "\n";
  }
  for (DWORD i = 0; i < subkeys; ++i) {
    wchar_t name[256];
    DWORD nameLength = 256;
    if (RegEnumKeyExW(key, i, name, &nameLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) continue;
    HKEY sub = nullptr;
    if (RegOpenKeyExW(key, name, 0, KEY_READ, &sub) != ERROR_SUCCESS) continue;
    dump(sub, path + L"\\" + std::wstring(name, nameLength), out);
    RegCloseKey(sub);
  }
}

// Windows cannot tell which key stands in for a hive, so the one in force is
// remembered here: a test may nest private registries.
PrivateRegistry*& innermost() {
  static PrivateRegistry* registry = nullptr;
  return registry;
}

}  // namespace

PrivateRegistry::PrivateRegistry(const std::filesystem::path&) {
  const std::wstring base = privateKeyPath();
  saved_.assign(base.begin(), base.end());  // plain ASCII
  for (int i = 0; i < 2; ++i) {
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, (base + (i == 0 ? L"\\user" : L"\\machine")).c_str(), 0, nullptr,
                    REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    keys_[i] = key;
  }
  for (int i = 0; i < 2; ++i) RegOverridePredefKey(kRoots[i], static_cast<HKEY>(keys_[i]));
  outer_ = std::exchange(innermost(), this);
}

PrivateRegistry::~PrivateRegistry() {
  for (int i = 0; i < 2; ++i) RegOverridePredefKey(kRoots[i], outer_ ? static_cast<HKEY>(outer_->keys_[i]) : nullptr);
  innermost() = outer_;
  for (void* key : keys_) {
    RegDeleteTreeW(static_cast<HKEY>(key), nullptr);
    RegCloseKey(static_cast<HKEY>(key));
  }
  const std::wstring base(saved_.begin(), saved_.end());
  RegDeleteTreeW(HKEY_CURRENT_USER, base.c_str());
  RegDeleteKeyW(HKEY_CURRENT_USER, base.c_str());
  // Their parent too, unless another test program still has its keys there.
  RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\Tramvel 2.0 tests");
}

std::string hiveState(sys::Hive hive) {
  std::string out;
  dump(hive == sys::Hive::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE, L"", out);
  return out;
}

}  // namespace testing_registry
