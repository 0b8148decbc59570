#pragma once
// The game's entry in the system's list of installed programs, below
// HKEY_LOCAL_MACHINE (system.reg of the prefix).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sys/registry.h"

namespace setup {

// "DisplayName", "UninstallString" (the folder followed by the uninstaller's
// name, not quoted), "Source" (the folder, ending with a backslash) and
// "Install" = 1; then what the system's list of installed programs shows
// beside the name: "DisplayIcon" (the installed game's icon), "DisplayVersion",
// "Publisher", "InstallLocation" (the folder, as "Source"), "EstimatedSize"
// (`installedBytes` in KB, rounded up) and "NoModify" = "NoRepair" = 1 (the
// list offers removal only). Throws sys::RegistryError when the entry cannot
// be written.
void writeUninstallEntry(sys::Registry& machine, std::string_view folder, std::uintmax_t installedBytes = 0);

// The entry's "DisplayIcon" for an installation in `folder`: the installed
// game's icon file, with the icon's index where it is a program's resource
// ("...\Trvl2.exe,0").
std::string displayIcon(std::string_view folder);

// Writes the entry below HKEY_LOCAL_MACHINE (`machine`); where that hive is
// not writable (a user without the administrator's rights), below
// HKEY_CURRENT_USER (`user`) instead, the user's own list of installed
// programs. Returns the machine hive's error when the entry went to the
// user's hive, nothing when it went where it belongs. Throws
// sys::RegistryError when neither hive takes it (the machine's error).
std::optional<std::string> writeUninstallEntryOrFallBack(sys::Registry& machine, sys::Registry& user,
                                                         std::string_view folder, std::uintmax_t installedBytes = 0);

// The hive that holds the entry: the machine's, or the user's where only that
// one has it (an installation without the administrator's rights).
sys::Hive hiveWithEntry(sys::Registry& machine, sys::Registry& user);

// "Source", empty when the entry or the value is missing.
std::string readInstallSource(sys::Registry& machine);

// Removes the values the uninstaller always removed, then the key with the rest. False when the entry could not be
// removed (the registry refused the change); true also when there was none.
bool removeUninstallEntry(sys::Registry& machine);

}  // namespace setup
