/*
 * Reads the package's two lists and judges the folder and the lists before any file is copied.
 * Loading is all or nothing: lists is filled only after both files were read. The checks answer
 * with the text to show, empty meaning yes, and whyCopyingCannotStart repeats the folder check
 * before it looks at the lists.
 */
#include "setup/installer/copy_lists.h"

#include "platform/sys/cp1250.h"
#include "setup/common/inside_path.h"
#include "setup/common/layout.h"
#include "setup/common/list_file.h"

namespace setup {
namespace {

std::string cannotOpen(std::string_view list) {
  return "Nie można odczytać pliku \""_cp.str() + std::string(list) +
         "\".\nPakiet instalacyjny jest niekompletny; instalacja nie może się rozpocząć."_cp.str();
}

// Each text is the verb part of the sentence that whyCopyingCannotStart begins with the line's
// number and content, so it must read on from there.
std::string problemText(LineProblem problem) {
  switch (problem) {
    case LineProblem::namesNoFile: return "nie wskazuje żadnego pliku"_cp;
    case LineProblem::absolute: return "jest ścieżką bezwzględną"_cp;
    case LineProblem::climbsOut: return "wychodzi poza wybrany folder (\"..\")"_cp;
    case LineProblem::badCharacter: return "zawiera znak niedozwolony w nazwie pliku"_cp;
    case LineProblem::none: break;
  }
  return {};
}

}  // namespace

LoadedLists loadCopyLists(const sys::Folder& work) {
  LoadedLists out;
  auto sources = loadList(work, kSourceList);
  if (!sources) {
    out.error = cannotOpen(kSourceList);
    return out;
  }
  auto targets = loadList(work, kTargetList);
  if (!targets) {
    out.error = cannotOpen(kTargetList);
    return out;
  }
  out.lists = {std::move(*sources), std::move(*targets)};
  return out;
}

std::string whyFolderIsRefused(std::string_view folderField) {
  // npos comes back for an empty field and for one of only spaces and tabs, so both count as no
  // folder.
  if (folderField.find_first_not_of(" \t") == std::string_view::npos)
    return "Nie wybrano folderu docelowego.\nWpisz folder w polu \"Wybierz folder\" albo wskaż go przyciskiem \"Przeglądaj\"."_cp;
  const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  const auto isSeparator = [](char c) { return c == '\\' || c == '/'; };
  // The size test guards the three indexes after it. "C:\Gry" and "C:/Gry" pass; "C:Gry" fails at
  // its third character, "\Gry" at its first.
  if (folderField.size() >= 3 && isLetter(folderField[0]) && folderField[1] == ':' && isSeparator(folderField[2]))
    return {};
  return "Folder \""_cp.str() + shownLine(folderField) +
         "\" nie jest pełną ścieżką.\nPodaj folder razem z literą dysku, np. \"C:\\Gry\\Tramvel 2.0\", "
         "albo wskaż go przyciskiem \"Przeglądaj\"."_cp.str();
}

std::string whyCopyingCannotStart(std::string_view folderField, const CopyLists& lists) {
  if (std::string why = whyFolderIsRefused(folderField); !why.empty()) return why;
  // Two empty lists have equal lengths and would pass the next check, so emptiness is tested
  // first.
  if (lists.targets.empty())
    return "Lista plików do skopiowania (PlikiToCopy.txt) jest pusta.\nPakiet instalacyjny jest niekompletny; nic nie zostało skopiowane."_cp;
  // A source belongs to the target with the same index, so a difference in length means that some
  // file has no partner.
  if (lists.sources.size() != lists.targets.size())
    return "Listy plików pakietu nie pasują do siebie: Pliki.txt ma "_cp.str() + std::to_string(lists.sources.size()) +
           " wierszy, a PlikiToCopy.txt "_cp.str() + std::to_string(lists.targets.size()) +
           ".\nPakiet instalacyjny jest uszkodzony; nic nie zostało skopiowane."_cp.str();
  for (std::size_t i = 0; i < lists.targets.size(); ++i) {
    const LineProblem problem = checkRelativeLine(lists.targets[i]);
    if (problem == LineProblem::none) continue;
    return "Wiersz "_cp.str() + std::to_string(i + 1) + " pliku PlikiToCopy.txt (\""_cp.str() + shownLine(lists.targets[i]) +
           "\") "_cp.str() + problemText(problem) +
           ".\nPliki można umieszczać tylko wewnątrz wybranego folderu; nic nie zostało skopiowane."_cp.str();
  }
  return {};
}

}  // namespace setup
