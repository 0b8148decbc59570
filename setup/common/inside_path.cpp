#include "setup/common/inside_path.h"

#include <system_error>

#include "platform/sys/path.h"

namespace fs = std::filesystem;

namespace setup {
namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// The folder as the disk names it, links followed as far as it exists.
fs::path diskPath(const fs::path& folder, std::error_code& ec) {
  return fs::weakly_canonical(fs::absolute(folder, ec), ec);
}

// The errno-style number of a file system error, whichever category it comes in.
int errnoOf(const std::error_code& ec) { return ec.default_error_condition().value(); }

// Where `path` leads with every link followed, also a link to something that
// does not exist yet, which weakly_canonical() would leave as it is.
fs::path whereItLeads(fs::path path, std::error_code& ec) {
  for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(path, ec)); ++hops) {
    const fs::path to = fs::read_symlink(path, ec);
    if (ec) return {};
    path = to.is_absolute() ? to : path.parent_path() / to;
  }
  return fs::weakly_canonical(path, ec);
}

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

std::optional<fs::path> pathInside(const fs::path& folder, std::string_view line, int* error) {
  if (error) *error = 0;
  if (checkRelativeLine(line) != LineProblem::none) return std::nullopt;
  std::error_code ec;
  const fs::path base = diskPath(folder, ec);
  fs::path result;
  if (!ec) {
    // The folders on the way with links followed, the last component as it
    // is: the result lies inside only when its folder is the base or lies
    // inside it.
    const fs::path target = sys::resolve(line, base);
    result = fs::weakly_canonical(target.parent_path(), ec) / target.filename();
  }
  if (ec) {
    if (error) *error = errnoOf(ec);
    return std::nullopt;
  }
  if (!isInside(result, base)) return std::nullopt;
  return result;
}

std::optional<fs::path> makeFolderInside(const fs::path& folder, std::string_view line, int* error) {
  int reason = 0;
  std::optional<fs::path> path = pathInside(folder, line, &reason);
  if (path) {
    // Its parents lie inside, so whatever is made below them does too; a link
    // in the folder's own place is not followed by mkdir, and is judged next.
    std::error_code ec;
    fs::create_directories(*path, ec);
    // Where it leads, links followed: a link to a folder elsewhere, or to
    // one that does not exist there yet, is refused as leading outside.
    std::error_code where;
    const fs::path whole = whereItLeads(*path, where);
    if (!where && !isInside(whole, diskPath(folder, where))) {
      path.reset();
    } else if (ec || where) {
      reason = errnoOf(ec ? ec : where);
      path.reset();
    }
  }
  if (error) *error = reason;
  return path;
}

}  // namespace setup
