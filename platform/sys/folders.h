#pragma once
// Folder listings and drive letters for the folder and drive pickers, by
// Windows-style CP1250 names (see path.h for how names reach the disk).
#include <string>
#include <string_view>
#include <vector>

namespace sys {

// Names of the folders directly inside `windowsPath`, in CP1250, sorted
// without regard to letter case. Names the code page cannot hold are left
// out (the system could not name them back); a missing folder lists nothing.
std::vector<std::string> listFolders(std::string_view windowsPath);

// The drive letters the prefix holds (a drive_<letter> folder exists), in
// upper case and order; C is always among them, as the system's own drive.
std::vector<char> mappedDrives();

}  // namespace sys
