#include "game/toolkit/own_pictures.h"

#include <functional>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "game/toolkit/stock_drawings.h"
#include "platform/sys/files.h"

namespace toolkit {
namespace {

// "DATA\images\tak ACTIV.dje" -> {"DATA\images", "tak ACTIV.dje"}.
std::pair<std::string_view, std::string_view> folderAndName(std::string_view path) {
  const std::size_t at = path.find_last_of("\\/");
  if (at == std::string_view::npos) return {{}, path};
  return {path.substr(0, at), path.substr(at + 1)};
}

// The folders of a window's pictures, each listed once for all its renames: a
// name not on disk (every working name, and every stored name while its file
// is renamed) would otherwise have the whole folder read for it.
class Folders {
 public:
  // Renames that fail (a file missing or already renamed) are ignored: the
  // read that follows decides.
  void rename(std::string_view from, std::string_view to) {
    const auto [folder, name] = folderAndName(from);
    auto it = listed_.find(folder);
    if (it == listed_.end()) it = listed_.emplace(std::string(folder), sys::Folder().list(folder)).first;
    it->second.renameFile(name, folderAndName(to).second);
  }

 private:
  std::map<std::string, sys::ListedFolder, std::less<>> listed_;
};

// Puts every file given its working name back under its stored name, also
// when a picture failed.
class WorkingNames {
 public:
  explicit WorkingNames(std::span<const OwnPicture> pictures) : pictures_(pictures) {
    for (const OwnPicture& p : pictures_) folders_.rename(p.stored, p.working);
  }
  ~WorkingNames() {
    for (auto p = pictures_.rbegin(); p != pictures_.rend(); ++p) folders_.rename(p->working, p->stored);
  }
  WorkingNames(const WorkingNames&) = delete;
  WorkingNames& operator=(const WorkingNames&) = delete;

 private:
  std::span<const OwnPicture> pictures_;
  Folders folders_;
};

}  // namespace

OwnPicture OwnPicture::bitmap(ui::Image& image, const std::string& base) {
  return {&image, "DATA\\images\\" + base + ".dje", "DATA\\images\\" + base + ".bmp"};
}

OwnPicture OwnPicture::jpeg(ui::Image& image, const std::string& base) {
  return {&image, "DATA\\images\\" + base + ".djs", "DATA\\images\\" + base + ".jpg"};
}

void addOwnLooks(std::vector<OwnPicture>& into, const SkinnedButton& button, const std::string& base,
                 LookOrder order) {
  const OwnPicture idle = OwnPicture::bitmap(button.idle(), base + " DEACTIV");
  const OwnPicture hovered = OwnPicture::bitmap(button.hovered(), base + " ACTIV");
  if (order == LookOrder::IdleFirst) {
    into.insert(into.end(), {idle, hovered});
  } else {
    into.insert(into.end(), {hovered, idle});
  }
  into.push_back(OwnPicture::bitmap(button.pressed(), base + " CLICK"));
}

void loadOwnPictures(std::span<const OwnPicture> pictures) {
  const WorkingNames working(pictures);
  for (const OwnPicture& p : pictures) {
    p.image->loadFromFile(p.working);
    // Read while the file has its working name, which the dense drawings' list knows it by.
    const std::string file = p.working.substr(p.working.rfind('\\') + 1);
    p.image->setDenseDrawings(denseDrawingsOf(file, p.working));
  }
}

}  // namespace toolkit
