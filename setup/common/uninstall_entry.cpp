/*
 * Keeps the game's registry entry under kUninstallKey. Writing tries the machine's hive first and
 * the user's only after a RegistryError, so a later run has to ask hiveWithEntry, which reads
 * "Source" back from both. The writing functions let the error out, while reading turns it into
 * empty text and removal into false.
 */
#include "setup/common/uninstall_entry.h"

#include "setup/common/layout.h"

namespace setup {

void writeUninstallEntry(sys::Registry& machine, std::string_view folder) {
  machine.update([&](sys::RegistryHive& hive) {
    auto key = hive.openKey(kUninstallKey, true);
    if (!key) throw sys::RegistryError("Failed to create key '" + std::string(kUninstallKey) + "'");
    key->writeString("DisplayName", "Tramvel 2.0");
    key->writeString("UninstallString", std::string(folder) + uninstallProgram());
    key->writeString("Source", folder);
    key->writeInteger("Install", 1);
  });
}

std::optional<std::string> writeUninstallEntryOrFallBack(sys::Registry& machine, sys::Registry& user,
                                                         std::string_view folder) {
  try {
    writeUninstallEntry(machine, folder);
    return std::nullopt;
  } catch (const sys::RegistryError& refused) {
    try {
      writeUninstallEntry(user, folder);
    } catch (const sys::RegistryError&) {
      // A bare throw would pass on the user hive's error, the one being handled here; naming
      // refused sends the machine's.
      throw refused;
    }
    return std::string(refused.what());
  }
}

sys::Hive hiveWithEntry(sys::Registry& machine, sys::Registry& user) {
  // With "Source" in both hives, or in neither, the answer is LocalMachine.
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
      if (auto key = hive.openKey(kUninstallKey, false)) {
        key->deleteValue("DisplayName");
        key->deleteValue("Source");
        key->deleteValue("UninstallString");
      }
      // The parent is looked up first, so deleteKey is not called below a parent that does not
      // exist.
      if (hive.openKey(kUninstallParent, false))
        hive.deleteKey(std::string(kUninstallParent) + "\\" + std::string(kUninstallSubkey));
    });
    return true;
  } catch (const sys::RegistryError&) {
    return false;
  }
}

}  // namespace setup
