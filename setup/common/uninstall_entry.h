#pragma once
// The game's entry in the system's list of installed programs, below
// HKEY_LOCAL_MACHINE (system.reg of the prefix).
#include <string>
#include <string_view>

#include "platform/sys/registry.h"

namespace setup {

// "DisplayName", "UninstallString" (the folder followed by the uninstaller's
// name, not quoted), "Source" (the folder, ending with a backslash) and
// "Install" = 1. Throws sys::RegistryError when the entry cannot be written.
void writeUninstallEntry(sys::Registry& machine, std::string_view folder);

// "Source", empty when the entry or the value is missing.
std::string readInstallSource(sys::Registry& machine);

// Removes the values and then the key. False when the entry could not be
// removed (the registry refused the change); true also when there was none.
bool removeUninstallEntry(sys::Registry& machine);

}  // namespace setup
