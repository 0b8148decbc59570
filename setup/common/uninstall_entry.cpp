/*
 * Writes, finds and removes the game's uninstall entry in whichever registry hive is passed in.
 * Writing tries the machine's hive first and then the user's. Finding goes by a non-empty "Source"
 * value and settles on the machine's hive when both or neither have one. Registry errors reach the
 * caller from writing, while reading turns them into an empty string and removing into false.
 */
#include "setup/common/uninstall_entry.h"

#include <algorithm>
#include <limits>

#include "setup/common/layout.h"

namespace setup {

std::string displayIcon(std::string_view folder) {
  // The name is simply appended, so the folder must already end with a backslash.
  const std::string icon = std::string(folder) + gameIcon();
  return gameIcon() == gameProgram() ? icon + ",0" : icon;
}

void writeUninstallEntry(sys::Registry& machine, std::string_view folder, std::uintmax_t installedBytes) {
  // The list of installed programs reads a 32-bit count of KB.
  const std::uint32_t kilobytes = static_cast<std::uint32_t>(
      std::min<std::uintmax_t>((installedBytes + 1023) / 1024, std::numeric_limits<std::uint32_t>::max()));
  machine.update([&](sys::RegistryHive& hive) {
    auto key = hive.openKey(kUninstallKey, true);
    // This exception is also what sends writeUninstallEntryOrFallBack on to the user's hive.
    if (!key) throw sys::RegistryError("Failed to create key '" + std::string(kUninstallKey) + "'");
    key->writeString("DisplayName", "Tramvel 2.0");
    key->writeString("UninstallString", std::string(folder) + uninstallProgram());
    key->writeString("Source", folder);
    key->writeInteger("Install", 1);
    key->writeString("DisplayIcon", displayIcon(folder));
    key->writeString("DisplayVersion", kVersion);
    key->writeString("Publisher", kPublisher);
    key->writeString("InstallLocation", folder);
    // Rounded up above: 1025 bytes give (1025 + 1023) / 1024 = 2 KB, and 0 bytes give 0. A count
    // too large for 32 bits is held at the maximum.
    key->writeInteger("EstimatedSize", kilobytes);
    key->writeInteger("NoModify", 1);
    key->writeInteger("NoRepair", 1);
  });
}

std::optional<std::string> writeUninstallEntryOrFallBack(sys::Registry& machine, sys::Registry& user,
                                                         std::string_view folder, std::uintmax_t installedBytes) {
  try {
    writeUninstallEntry(machine, folder, installedBytes);
    return std::nullopt;
  } catch (const sys::RegistryError& refused) {
    try {
      writeUninstallEntry(user, folder, installedBytes);
    } catch (const sys::RegistryError&) {
      // Thrown by name, because a bare throw here would pass on the user hive's error instead of
      // the machine's.
      throw refused;
    }
    return std::string(refused.what());
  }
}

sys::Hive hiveWithEntry(sys::Registry& machine, sys::Registry& user) {
  if (readInstallSource(machine).empty() && !readInstallSource(user).empty()) return sys::Hive::CurrentUser;
  return sys::Hive::LocalMachine;
}

std::string readInstallSource(sys::Registry& machine) {
  try {
    return machine.readString(kUninstallKey, "Source");
  } catch (const sys::RegistryError&) {
    return {};  // an unreadable hive holds no entry we could use
  }
}

bool removeUninstallEntry(sys::Registry& machine) {
  try {
    machine.update([&](sys::RegistryHive& hive) {
      // The opened key lives only within this block, so it is released before the key itself is
      // deleted below.
      if (auto key = hive.openKey(kUninstallKey, false)) {
        key->deleteValue("DisplayName");
        key->deleteValue("Source");
        key->deleteValue("UninstallString");
      }
      if (hive.openKey(kUninstallParent, false))
        hive.deleteKey(std::string(kUninstallParent) + "\\" + std::string(kUninstallSubkey));
    });
    return true;
  } catch (const sys::RegistryError&) {
    return false;
  }
}

}  // namespace setup
