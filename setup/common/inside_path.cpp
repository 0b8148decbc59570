/*
 * Decides whether a list line may be used below a folder. pathInside() drops a line that
 * checkRelativeLine() rejects by its text, then resolves links in the folders leading to the
 * target and compares the outcome with the canonical base through isInside(), which works on path
 * components alone and does not touch the disk.
 */
#include "setup/common/inside_path.h"

#include <system_error>

#include "platform/sys/path.h"

namespace fs = std::filesystem;

namespace setup {
namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

bool isInside(const fs::path& path, const fs::path& folder) {
  auto b = path.begin();
  for (const fs::path& part : folder) {
    if (part.empty()) continue;  // a trailing separator of `folder`
    if (b == path.end() || *b != part) return false;
    ++b;
  }
  // Something must follow the folder's own components.
  for (; b != path.end(); ++b)
    if (!b->empty() && *b != ".") return true;
  return false;
}

LineProblem checkRelativeLine(std::string_view line) {
  if (!line.empty() && isSeparator(line.front())) return LineProblem::absolute;
  if (line.size() >= 2 && line[1] == ':') return LineProblem::absolute;
  for (char c : line)
    if (static_cast<unsigned char>(c) < 0x20 || c == ':') return LineProblem::badCharacter;

  // Counts names less ".." steps: "a\..\b" goes 1, 0, 1 and passes, "..\a" reaches -1 and climbs
  // out, and "a\.." ends at 0, which is the folder itself.
  int depth = 0;
  while (!line.empty()) {
    std::size_t end = 0;
    while (end < line.size() && !isSeparator(line[end])) ++end;
    const std::string_view part = line.substr(0, end);
    line.remove_prefix(end < line.size() ? end + 1 : end);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (--depth < 0) return LineProblem::climbsOut;
    } else {
      ++depth;
    }
  }
  return depth == 0 ? LineProblem::namesNoFile : LineProblem::none;
}

std::optional<fs::path> pathInside(const fs::path& folder, std::string_view line) {
  if (checkRelativeLine(line) != LineProblem::none) return std::nullopt;
  std::error_code ec;
  // The base is made canonical because the parent below is too: isInside() compares names as text,
  // so a link resolved in only one of them would make them differ.
  const fs::path base = fs::weakly_canonical(fs::absolute(folder, ec), ec);
  if (ec) return std::nullopt;
  const fs::path target = sys::resolve(line, base);
  // The folders on the way, links followed, must stay inside the base.
  const fs::path parent = fs::weakly_canonical(target.parent_path(), ec);
  if (ec || (parent != base && !isInside(parent, base))) return std::nullopt;
  const fs::path result = parent / target.filename();
  if (!isInside(result, base)) return std::nullopt;
  return result;
}

}  // namespace setup
