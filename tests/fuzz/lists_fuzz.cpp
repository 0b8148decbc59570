// Fuzz target for the setup programs' lists. The first byte chooses: 'C' the
// installer's copy lists ("Pliki.txt", a NUL byte, "PlikiToCopy.txt"),
// anything else the uninstaller's "Files.uni". Each list is read from a file
// as the programs read it; every line is judged and, where it names a file,
// resolved below the installation folder, in which "DATA" is a link that
// leads outside. A resolved path always lies inside the folder.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "setup/common/inside_path.h"
#include "setup/common/list_file.h"
#include "setup/installer/copy_lists.h"

namespace fs = std::filesystem;

namespace {

struct Scratch {
  fs::path folder;  // the installation folder
  fs::path base;    // the same, canonical
};

const Scratch& scratch() {
  static const Scratch s = [] {
    std::string name = (fs::temp_directory_path() / "trvl_fuzz_lists_XXXXXX").string();
    if (!::mkdtemp(name.data())) std::abort();
    const fs::path root(name);
    fs::create_directories(root / "game" / "Music");
    fs::create_directories(root / "outside");
    fs::create_directory_symlink(root / "outside", root / "game" / "DATA");
    return Scratch{root / "game", fs::canonical(root / "game")};
  }();
  return s;
}

void write(const std::string& name, std::string_view bytes) {
  std::ofstream(scratch().folder / name, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> read(const std::string& name) {
  const auto lines = setup::loadList(sys::Folder(scratch().folder), name);
  if (!lines) std::abort();  // the file was just written
  return *lines;
}

// Resolving a line on disk takes a few system calls per folder: only the
// first lines of a list are, so that a run tries more lists.
constexpr std::size_t kResolvedLines = 40;

void judge(const std::string& line, std::size_t index) {
  const std::string shown = setup::shownLine(line);
  if (shown.size() > 83) std::abort();
  for (const char c : shown)
    if (static_cast<unsigned char>(c) < 0x20) std::abort();
  setup::checkRelativeLine(line);
  if (index >= kResolvedLines) return;
  if (const auto path = setup::pathInside(scratch().folder, line)) {
    if (!setup::isInside(*path, scratch().base)) std::abort();
    std::error_code ec;
    const fs::path parent = fs::weakly_canonical(path->parent_path(), ec);
    if (!ec && parent != scratch().base && !setup::isInside(parent, scratch().base)) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] != 'C') {
    write("Files.uni", bytes);
    const std::vector<std::string> lines = read("Files.uni");
    for (std::size_t i = 0; i < lines.size(); ++i) judge(lines[i], i);
    return 0;
  }
  const std::size_t split = bytes.find('\0');
  write("Pliki.txt", bytes.substr(0, split));
  write("PlikiToCopy.txt", split == std::string_view::npos ? std::string_view() : bytes.substr(split + 1));
  setup::CopyLists lists{read("Pliki.txt"), read("PlikiToCopy.txt")};
  for (std::size_t i = 0; i < lists.targets.size(); ++i) judge(lists.targets[i], i);
  for (const std::string& line : lists.sources) setup::shownLine(line);
  const std::string why = setup::whyCopyingCannotStart("C:\\Gry\\Tramvel 2.0", lists);
  // The checks pass only for lists of one length with no line leading out.
  if (why.empty()) {
    if (lists.sources.size() != lists.targets.size() || lists.targets.empty()) std::abort();
    for (const std::string& line : lists.targets)
      if (setup::checkRelativeLine(line) != setup::LineProblem::none) std::abort();
  }
  return 0;
}
