#include "game/toolkit/own_pictures.h"

#include <vector>

#include "game/toolkit/sharper_backgrounds.h"
#include "game/toolkit/working_name.h"

namespace toolkit {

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
  std::vector<WorkingName> working;
  working.reserve(pictures.size());
  for (const OwnPicture& p : pictures) working.emplace_back(p.stored, p.working);
  for (const OwnPicture& p : pictures) {
    p.image->loadFromFile(p.working);
    // Read while the file has its working name, which the dense drawings' list knows it by.
    const std::string file = p.working.substr(p.working.rfind('\\') + 1);
    p.image->setDenseDrawings(denseDrawingsOf(file, p.working));
  }
}

}  // namespace toolkit
