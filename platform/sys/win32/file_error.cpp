/*
 * Maps an error number, such as the one ReadableFile keeps, to a short Polish phrase that callers
 * can build into a longer message.
 */
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/sys/readable_file.h"

namespace sys {

// The Windows errors reach here as the errno numbers win32::errnoFromWin32 gives.
std::string describeFileError(int error) {
  switch (error) {
    case 0: return "brak błędu";
    // This is -1, so it cannot clash with the errno constants below, which are positive.
    case kNotRegularFile: return "w miejscu pliku jest coś innego niż plik";
    case ENOENT: return "plik nie istnieje";
    case EISDIR: return "w miejscu pliku jest folder";
    case EACCES:
    case EPERM: return "brak uprawnień";
    case ENOSPC: return "brak miejsca na dysku";
    case EFBIG: return "plik przekroczyłby dopuszczalny rozmiar";
    case EROFS: return "dysk jest tylko do odczytu";
    case EIO: return "błąd wejścia-wyjścia dysku";
    case ENAMETOOLONG: return "za długa nazwa pliku";
    case ENOTDIR: return "część ścieżki jest plikiem, a nie folderem";
    case EMFILE:
    case ENFILE: return "za dużo otwartych plików";
    case ENOMEM: return "brak pamięci";
    // The returned string copies strerror's text, which a later strerror call may overwrite.
    default: return std::strerror(error);
  }
}

}  // namespace sys
