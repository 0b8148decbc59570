#pragma once
#include <stdexcept>

namespace media {

// A file could not be opened, decoded or played, or there is no sound device.
// what() is UTF-8 and names the file; the game shows it in a message box.
class DeviceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace media
