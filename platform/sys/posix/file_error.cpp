/*
 * Turns the errno-style codes kept by the file and lock classes into short Polish phrases. They
 * have no capital letter or full stop, because reasonLine in the registry store puts them between
 * "Powód: " and ".".
 */
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/sys/readable_file.h"

namespace sys {

std::string describeFileError(int error) {
  switch (error) {
    case 0: return "brak błędu";
    // The program's own code rather than the system's, so strerror could not name it.
    case kNotRegularFile: return "w miejscu pliku jest coś innego niż plik";
    case ENOENT: return "plik nie istnieje";
    case EISDIR: return "w miejscu pliku jest folder";
    case EACCES:
    case EPERM: return "brak uprawnień";
    case ENOSPC: return "brak miejsca na dysku";
    case EFBIG: return "plik przekroczyłby dopuszczalny rozmiar";
    case EDQUOT: return "przekroczony przydział miejsca na dysku";
    case EROFS: return "dysk jest tylko do odczytu";
    case EIO: return "błąd wejścia-wyjścia dysku";
    case ENAMETOOLONG: return "za długa nazwa pliku";
    case ENOTDIR: return "część ścieżki jest plikiem, a nie folderem";
    case ELOOP: return "zapętlone dowiązania";
    case EMFILE:
    case ENFILE: return "za dużo otwartych plików";
    case ENOMEM: return "brak pamięci";
    // The returned string copies the text, since strerror may reuse its buffer.
    default: return std::strerror(error);
  }
}

}  // namespace sys
