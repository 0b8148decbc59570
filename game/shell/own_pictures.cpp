/*
 * Loads pictures while a local vector of WorkingName objects, filled beforehand, stays alive until
 * the function returns or throws.
 */
#include "game/shell/own_pictures.h"

#include <vector>

#include "game/shell/working_name.h"

namespace shell {

void loadOwnPictures(std::span<const OwnPicture> pictures) {
  std::vector<WorkingName> working;
  working.reserve(pictures.size());
  for (const OwnPicture& p : pictures) working.emplace_back(p.stored, p.working);
  for (const OwnPicture& p : pictures) p.image->loadFromFile(p.working);
}

}  // namespace shell
